/*
 * Parses the property list through a ByteReader, checking every length against the bytes left
 * before reading it. It keeps only properties with one vendor code and the kind, name or
 * entry-point key; everything else is stepped over together with its padding. A malformed header,
 * property or field ends the parse with a reason. A key that appears twice keeps its last value,
 * because each case simply assigns.
 */
#include "hostapp/app/property_list.h"

#include "brindel/resources.h"
#include "hostapp/store/byte_reader.h"

#include <algorithm>

namespace brhost {
namespace {

constexpr uint32_t kVendor = BR_FOURCC('8', 'B', 'I', 'M');
// Vendor, key, id and length at four bytes each: the least one property can take, used to bound
// the claimed count.
constexpr size_t kPropertyHeader = 16;

std::optional<PropertyList> refuse(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return std::nullopt;
}

// A Pascal string: a length byte and that many bytes, within the data.
std::optional<std::string> pascalString(const std::vector<uint8_t>& data) {
    // The size - 1 is reached only after the empty check. For example, {3,'a','b'} claims three
    // bytes with two present and is refused.
    if (data.empty() || data[0] > data.size() - 1) return std::nullopt;
    return std::string(data.begin() + 1, data.begin() + 1 + data[0]);
}

// A C string: terminated within the data.
std::optional<std::string> cString(const std::vector<uint8_t>& data) {
    // The string stops at the first zero byte; anything after it is ignored.
    auto end = std::find(data.begin(), data.end(), uint8_t(0));
    if (end == data.end()) return std::nullopt;
    return std::string(data.begin(), end);
}

} // namespace

std::string fourCharText(uint32_t code) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        char c = char(code >> shift);
        // Characters are taken from the most significant byte down, so 0x41424344 gives "ABCD";
        // bytes that cannot be printed show as '?'.
        text += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return text;
}

std::optional<PropertyList> parsePropertyList(std::span<const uint8_t> bytes, std::string* why) {
    ByteReader in(bytes);
    const uint32_t version = in.u32();
    const uint32_t count = in.u32();
    if (!in.ok()) return refuse(why, "the property list is cut short");
    if (version != 0) return refuse(why, "the property list has an unknown version");
    // Dividing instead of multiplying keeps the check free of overflow. With 40 bytes left at most
    // 2 properties fit, so a count of 3 is refused before any property is read.
    if (count > in.remaining() / kPropertyHeader)
        return refuse(why, "the property list claims more properties than it holds");

    PropertyList list;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t vendor = in.u32();
        const uint32_t key = in.u32();
        in.u32(); // id
        const uint32_t length = in.u32();
        // in.ok() catches a header cut short; the length test stops the data read from running
        // past the end.
        if (!in.ok() || length > in.remaining())
            return refuse(why, "a property runs past the end of the list");
        std::vector<uint8_t> data = in.bytes(length);
        // Rounds up to a multiple of 4: a length of 5 needs 3 padding bytes, a length of 8 needs
        // none.
        const size_t padding = (4 - length % 4) % 4;
        if (padding > in.remaining()) return refuse(why, "a property's padding is missing");
        in.bytes(padding);
        // Properties of other vendors are skipped only after their data and padding are consumed,
        // so the next header starts aligned.
        if (vendor != kVendor) continue;

        switch (key) {
        case BR_PIPL_KIND:
            if (length != 4) return refuse(why, "the kind property is not four bytes");
            // Little-endian, like the header fields ByteReader reads.
            list.kind = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
                        uint32_t(data[3]) << 24;
            break;
        case BR_PIPL_NAME:
            if (auto name = pascalString(data)) {
                list.name = *name;
            } else {
                return refuse(why, "the name property is not a Pascal string");
            }
            break;
        case BR_PIPL_ENTRY_X86:
            if (auto entry = cString(data)) {
                list.entryPoint = *entry;
            } else {
                return refuse(why, "the entry-point property is not terminated");
            }
            break;
        default: break;
        }
    }
    return list;
}

} // namespace brhost
