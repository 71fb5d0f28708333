#pragma once
// Writes colour book files (.acb), so tests build their fixtures and the
// sample books are generated rather than shipped as opaque files.
//
// File layout, every number unsigned big-endian:
//   "8BCB" signature, u16 version 1, u16 book identifier,
//   title, prefix, postfix, description: each a string,
//   u16 colour count, u16 page size, u16 page key offset, u16 colour type,
//   then colour count records: name (string), 6 code bytes, component bytes,
//   then an optional trailer the reader never looks at.
// A string is a u32 unit count followed by that many UTF-16 code units.
// Header strings are keyed: "$$$/colorbook/<book>/<key>=<value>".
// Colour types: 0 RGB (3 bytes), 2 CMYK (4 bytes, 255 = no ink),
// 7 Lab (3 bytes: L * 255 / 100, a + 128, b + 128).
// A colour with an empty name is a placeholder: code and components follow,
// but readers keep nothing of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace acb {

enum ColorType : uint16_t { kRgb = 0, kCmyk = 2, kLab = 7 };

// Component bytes per record for a colour type; 0 for types readers refuse.
size_t ComponentBytes(uint16_t colorType);

struct BookColor {
    std::u16string name; // empty: a placeholder
    std::string code;    // written as exactly 6 bytes: cut, or padded with spaces
    std::array<uint8_t, 4> components{};
};

struct Book {
    uint16_t identifier = 3000;
    // The four header strings as written, normally made by KeyedString.
    std::u16string title, prefix, postfix, description;
    uint16_t pageSize = 8;
    uint16_t pageKeyOffset = 0;
    uint16_t colorType = kLab;
    std::vector<BookColor> colors;
    // Written instead of colors.size() when set (damaged fixtures).
    std::optional<uint16_t> colorCount;
    std::string trailer;
};

// Byte offsets of the fields after the header strings, for patching fixtures.
struct Layout {
    size_t colorCount = 0, pageSize = 0, pageKeyOffset = 0, colorType = 0, firstColor = 0;
    std::vector<size_t> colorStarts;
};

std::u16string Utf8ToUtf16(std::string_view text);
std::u16string KeyedString(std::string_view book, std::string_view key, std::u16string_view value);

// A book whose four header strings are keyed with the book key given.
Book MakeBook(std::string_view bookKey, std::u16string_view title, std::u16string_view prefix,
              std::u16string_view postfix, std::u16string_view description);

std::vector<uint8_t> Serialize(const Book& book, Layout* layout = nullptr);

// Longest title, prefix, postfix or colour name a reader keeps whole (its
// fields hold 64 units with the terminator).
constexpr size_t kMaxKeptUnits = 63;
// Colour counts from this on read as negative: no colours at all.
constexpr size_t kMaxColors = 32767;

// True when a reader gets back what the book holds; otherwise false with
// the reason. Refused: a header string whose key does not read back (a
// value holding "/" or "="), a title, prefix, postfix or name too long to
// be kept, a name holding "=" other than a keyed one ("$$$/.../key=Name":
// readers keep only what follows the last "="), a code
// longer than 6 bytes, colours with a page size of 0, more than kMaxColors
// colours, and a colour type readers do not know. Fixtures of damaged
// books are serialized without this check.
bool CheckReadable(const Book& book, std::string& error);

bool WriteBytes(const std::vector<uint8_t>& bytes, const std::string& path);
// Writes the book as it is (fixtures may be damaged on purpose).
bool WriteBook(const Book& book, const std::string& path);

} // namespace acb
