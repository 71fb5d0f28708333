// Reading a colour book. Numbers are big-endian:
//   "8BCB", version 1, book identifier (skipped),
//   keyed strings title, prefix, postfix, description,
//   colour count (signed 16-bit; below 1 means no colours), page size,
//   page key offset, colour type (0 RGB 3 bytes, 2 CMYK 4 bytes, 7 Lab 3
//   bytes; any other type is refused, as its records cannot be sized),
//   then the records page after page: name string, 6 code bytes, components.
// A name of 0 units, or of 32768 or more, is a placeholder: its code and
// components are skipped and nothing is kept.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "libraries/BookStrings.h"
#include "libraries/QbColorbook.h"

namespace {

constexpr uint32_t kSignature = 0x38424342; // "8BCB"

// The header with the longest strings a reader accepts; a header-only read
// never needs more of the file.
constexpr std::size_t kMaxHeaderBytes = 4 + 2 + 2 + 4 * (4 + 2 * 0xFFFF) + 8;
constexpr std::size_t kTypicalHeaderBytes = 4096;
// Far beyond any real book; the rest of a larger file counts as missing.
constexpr std::size_t kMaxBookBytes = std::size_t{64} << 20;

// The smallest record that yields an entry: a 1-unit name and a code.
constexpr std::size_t kMinEntryBytes = 4 + 2 + 6;

enum class Record { Entry, Placeholder, End };

Record ReadRecord(ByteReader& reader, std::size_t componentBytes, int32_t space,
                  Book_Entry& entry) {
    uint32_t count = 0;
    if (!reader.ReadU32(count)) return Record::End;
    if (count > 0xFFFF) return Record::End; // not a length any book writes: damaged
    if (count == 0 || count >= 0x8000)
        return reader.Skip(6 + componentBytes) ? Record::Placeholder : Record::End;
    entry = Book_Entry{};
    if (!ReadBookColorName(reader, count, entry.name)) return Record::End;
    uint8_t bytes[6 + 4] = {};
    if (!reader.ReadBytes(bytes, 6 + componentBytes)) return Record::End;
    std::copy(bytes, bytes + 6, entry.code);
    entry.code[6] = 0;
    entry.space = space;
    for (std::size_t i = 0; i < componentBytes; ++i) entry.components[i] = bytes[6 + i];
    return Record::Entry;
}

bool ReadFileBytes(const char* path, std::size_t limit, std::vector<uint8_t>& bytes) {
    if (path == nullptr) return false;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    uint8_t buffer[64 * 1024];
    bool ok = true;
    while (bytes.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
        const std::size_t got = std::fread(buffer, 1, want, file);
        bytes.insert(bytes.end(), buffer, buffer + got);
        if (got < want) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    return ok;
}

} // namespace

bool QbColorbook::Load(const char* path, bool headerOnly) {
    std::vector<uint8_t> bytes;
    if (headerOnly) {
        // Real headers are a few hundred bytes: a catalogue of many books reads
        // a small start of each, and the whole header limit only for a header
        // that did not fit in it.
        if (!ReadFileBytes(path, kTypicalHeaderBytes, bytes)) return false;
        if (LoadFromBytes(bytes.data(), bytes.size(), true)) return true;
        // Only a long header is worth a second read: not the whole file
        // already, nor a file that is no book at all.
        ByteReader start(bytes.data(), bytes.size());
        uint32_t signature = 0;
        if (bytes.size() < kTypicalHeaderBytes || !start.ReadU32(signature) ||
            signature != kSignature)
            return false;
        bytes.clear();
    }
    if (!ReadFileBytes(path, headerOnly ? kMaxHeaderBytes : kMaxBookBytes, bytes)) return false;
    return LoadFromBytes(bytes.data(), bytes.size(), headerOnly);
}

bool QbColorbook::LoadFromBytes(const uint8_t* data, std::size_t size, bool headerOnly) {
    ByteReader reader(data, size);
    uint32_t signature = 0;
    uint16_t version = 0;
    if (!reader.ReadU32(signature) || signature != kSignature || !reader.ReadU16(version) ||
        version != 1)
        return false;
    DeletePages();
    if (!reader.Skip(2)) return false;
    if (!ReadKeyedBookString(reader, u"title", fTitle) ||
        !ReadKeyedBookString(reader, u"prefix", fPrefix) ||
        !ReadKeyedBookString(reader, u"postfix", fPostfix) ||
        !ReadKeyedBookString(reader, u"description", nullptr))
        return false;

    uint16_t colorCount = 0, pageSize = 0, pageKeyOffset = 0, colorType = 0;
    if (!reader.ReadU16(colorCount) || !reader.ReadU16(pageSize) ||
        !reader.ReadU16(pageKeyOffset) || !reader.ReadU16(colorType))
        return false;
    fPageKeyOffset = pageKeyOffset;
    std::size_t componentBytes = 0;
    switch (colorType) {
    case 0:
        fColorSpace = 0;
        componentBytes = 3;
        break; // RGB
    case 2:
        fColorSpace = 2;
        componentBytes = 4;
        break; // CMYK
    case 7:
        fColorSpace = 3;
        componentBytes = 3;
        break; // Lab
    default: return false;
    }
    if (headerOnly || static_cast<int16_t>(colorCount) < 1) return true;
    if (pageSize == 0) return false;

    int32_t remaining = static_cast<int16_t>(colorCount);
    Book_Entry entry;
    for (;;) {
        // Size the page by what the rest of the file can hold, not by the
        // page size it claims.
        const std::size_t fits = reader.Remaining() / (kMinEntryBytes + componentBytes) + 1;
        auto page = std::make_unique<Book_Page>(
            static_cast<int32_t>(std::min<std::size_t>(pageSize, fits)));
        bool atEnd = false;
        for (uint32_t slot = 0; slot < pageSize && !atEnd; ++slot) {
            switch (ReadRecord(reader, componentBytes, fColorSpace, entry)) {
            case Record::Entry: page->Append(entry); break;
            case Record::Placeholder: break;
            case Record::End: atEnd = true; break;
            }
        }
        if (page->Count() == 0) return false;
        fPages.Append(page.get());
        page.release();
        remaining -= pageSize;
        if (remaining < 1) return true;
    }
}
