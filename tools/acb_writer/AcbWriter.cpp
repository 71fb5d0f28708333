/*
 * Builds colour book files in memory and writes them out. MakeBook and KeyedString produce the
 * keyed header strings. Serialize lays the book out byte by byte through the big-endian Put
 * helpers and can report where the fixed fields and each colour record start; WriteBook writes
 * those bytes. CheckReadable is a separate check a caller runs before writing, using the same
 * last-"/"-and-"=" reading that readers apply to keyed strings, while Serialize and WriteBook
 * write whatever they are given.
 */
#include "AcbWriter.h"

#include <cstdio>

namespace acb {
namespace {

// Most significant byte first: 0x1234 is written as 0x12, then 0x34.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, static_cast<uint16_t>(v >> 16));
    PutU16(out, static_cast<uint16_t>(v));
}

// The count is of UTF-16 code units, not bytes, and no terminator follows, so u"Ab" takes 4 + 4 =
// 8 bytes.
void PutString(std::vector<uint8_t>& out, std::u16string_view s) {
    PutU32(out, static_cast<uint32_t>(s.size()));
    for (char16_t unit : s) PutU16(out, static_cast<uint16_t>(unit));
}

} // namespace

// A result of 0 both marks an unknown type for CheckReadable and makes Serialize write no
// component bytes.
size_t ComponentBytes(uint16_t colorType) {
    switch (colorType) {
    case kRgb: return 3;
    case kCmyk: return 4;
    case kLab: return 3;
    default: return 0;
    }
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // A stray continuation byte, or a lead byte whose sequence would run past the end, becomes
        // U+FFFD and consumes only that one byte. Continuation bytes are masked but not checked.
        char32_t cp = 0xFFFD;
        size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
            cp = (b & 0x1Fu) << 6 | (text[i + 1] & 0x3Fu);
            len = 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < text.size()) {
            cp = (b & 0x0Fu) << 12 | (text[i + 1] & 0x3Fu) << 6 | (text[i + 2] & 0x3Fu);
            len = 3;
        } else if ((b & 0xF8) == 0xF0 && i + 3 < text.size()) {
            cp = (b & 0x07u) << 18 | (text[i + 1] & 0x3Fu) << 12 | (text[i + 2] & 0x3Fu) << 6 |
                 (text[i + 3] & 0x3Fu);
            len = 4;
        }
        // Above the BMP the code point is split into a surrogate pair: U+1F600 less 0x10000 is
        // 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// Book "x", key "title" and value "Y" give "$$$/colorbook/x/title=Y". The book and key are
// converted but not checked for "/" or "=".
std::u16string KeyedString(std::string_view book, std::string_view key, std::u16string_view value) {
    std::u16string s = u"$$$/colorbook/";
    s += Utf8ToUtf16(book);
    s += u'/';
    s += Utf8ToUtf16(key);
    s += u'=';
    s += value;
    return s;
}

Book MakeBook(std::string_view bookKey, std::u16string_view title, std::u16string_view prefix,
              std::u16string_view postfix, std::u16string_view description) {
    Book book;
    book.title = KeyedString(bookKey, "title", title);
    book.prefix = KeyedString(bookKey, "prefix", prefix);
    book.postfix = KeyedString(bookKey, "postfix", postfix);
    book.description = KeyedString(bookKey, "description", description);
    return book;
}

std::vector<uint8_t> Serialize(const Book& book, Layout* layout) {
    std::vector<uint8_t> out = {'8', 'B', 'C', 'B'};
    PutU16(out, 1);
    PutU16(out, book.identifier);
    PutString(out, book.title);
    PutString(out, book.prefix);
    PutString(out, book.postfix);
    PutString(out, book.description);
    Layout at;
    // Each offset is taken just before its field is written, so it points at the field's first
    // byte.
    at.colorCount = out.size();
    // A set colorCount overrides the real size; without one, the size is cut to 16 bits.
    PutU16(out, book.colorCount.value_or(static_cast<uint16_t>(book.colors.size())));
    at.pageSize = out.size();
    PutU16(out, book.pageSize);
    at.pageKeyOffset = out.size();
    PutU16(out, book.pageKeyOffset);
    at.colorType = out.size();
    PutU16(out, book.colorType);
    at.firstColor = out.size();
    const size_t componentBytes = ComponentBytes(book.colorType);
    for (const BookColor& c : book.colors) {
        at.colorStarts.push_back(out.size());
        PutString(out, c.name);
        // Codes are cut or padded with spaces to exactly 6 bytes.
        for (size_t i = 0; i < 6; ++i)
            out.push_back(i < c.code.size() ? static_cast<uint8_t>(c.code[i]) : uint8_t{' '});
        // Only the first componentBytes of the 4-byte array are written, so an unknown type writes
        // none.
        for (size_t i = 0; i < componentBytes; ++i) out.push_back(c.components[i]);
    }
    out.insert(out.end(), book.trailer.begin(), book.trailer.end());
    // The layout is handed back only when one is asked for, and only after every field has been
    // placed.
    if (layout) *layout = std::move(at);
    return out;
}

namespace {

// The reader's view of a keyed string: the key lies between the last "/"
// and the last "=", the value after that "=".
bool KeyReadsBack(std::u16string_view keyed, std::u16string_view key, std::u16string_view& value) {
    const size_t slash = keyed.rfind(u'/'), equals = keyed.rfind(u'=');
    // "…/title=A/B" fails because its last "/" lies after the "=". "…/title=a=b" reads its key as
    // "title=a", so a value holding either character is caught.
    if (slash == std::u16string_view::npos || equals == std::u16string_view::npos || equals < slash)
        return false;
    value = keyed.substr(equals + 1);
    return keyed.substr(slash + 1, equals - slash - 1) == key;
}

} // namespace

bool CheckReadable(const Book& book, std::string& error) {
    struct Header {
        const std::u16string& text;
        const char16_t* key;
        const char* name;
        bool kept;
    };
    // The description is checked only for its key and the 16-bit length limit, because readers
    // need not keep it whole.
    const Header headers[] = {{book.title, u"title", "title", true},
                              {book.prefix, u"prefix", "prefix", true},
                              {book.postfix, u"postfix", "postfix", true},
                              {book.description, u"description", "description", false}};
    for (const Header& h : headers) {
        std::u16string_view value;
        if (!KeyReadsBack(h.text, h.key, value)) {
            error = std::string("the ") + h.name + " cannot hold \"/\" or \"=\"";
            return false;
        }
        if (h.text.size() > 0xFFFF || (h.kept && value.size() > kMaxKeptUnits)) {
            error = std::string("the ") + h.name + " is longer than " +
                    std::to_string(kMaxKeptUnits) + " characters";
            return false;
        }
    }
    if (ComponentBytes(book.colorType) == 0) {
        error = "the colour type must be rgb, cmyk or lab";
        return false;
    }
    if (book.colors.size() > kMaxColors) {
        error = "a book holds at most " + std::to_string(kMaxColors) + " colours";
        return false;
    }
    // A page size of 0 is accepted for a book with no colours.
    if (!book.colors.empty() && book.pageSize == 0) {
        error = "the page size must be at least 1";
        return false;
    }
    for (size_t i = 0; i < book.colors.size(); ++i) {
        const BookColor& c = book.colors[i];
        const std::string which = "colour " + std::to_string(i + 1);
        // Readers keep what follows a name's last "=": right for a keyed name
        // ("$$$/colorbook/<book>/<key>=<name>"), a cut for any other.
        const size_t equals = c.name.rfind(u'=');
        // A keyed name, one starting with "$$$/", may hold "="; any other name may not.
        if (equals != std::u16string::npos && c.name.rfind(u"$$$/", 0) != 0) {
            error = which + ": a name cannot hold \"=\"";
            return false;
        }
        // For a keyed name only the part after its last "=" is measured, so
        // "$$$/colorbook/x/k=Red" counts 3.
        const size_t kept =
            equals == std::u16string::npos ? c.name.size() : c.name.size() - equals - 1;
        if (kept > kMaxKeptUnits) {
            error = which + ": the name is longer than " + std::to_string(kMaxKeptUnits) +
                    " characters";
            return false;
        }
        // Serialize would cut such a code silently, so it is refused here.
        if (c.code.size() > 6) {
            error = which + ": the code is longer than 6 characters";
            return false;
        }
    }
    return true;
}

bool WriteBytes(const std::vector<uint8_t>& bytes, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose runs even after a short write, and a failure of either makes the result false.
    return std::fclose(f) == 0 && written;
}

bool WriteBook(const Book& book, const std::string& path) {
    return WriteBytes(Serialize(book), path);
}

} // namespace acb
