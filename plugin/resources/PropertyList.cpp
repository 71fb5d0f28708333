// The property list is encoded at compile time from the table below, in the
// layout the host reads (see brindel/resources.h): a version and a count,
// then per property vendor, key, id, length and the data padded to 4 bytes.
// Every 32-bit field, four-character codes included, is little-endian.
#include "resources/PropertyList.h"

#include "brindel/resources.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace resources {
namespace {

constexpr uint32_t kVendor = BR_FOURCC('8', 'B', 'I', 'M');

struct Property {
    uint32_t key = 0;
    std::array<uint8_t, 64> data{};
    uint32_t length = 0;

    constexpr void Append(uint8_t byte) {
        if (length == data.size()) throw "property data too long"; // stops the compile
        data[length++] = byte;
    }
    constexpr void AppendWord(uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) Append(uint8_t(word >> shift));
    }
};

constexpr Property Word(uint32_t key, uint32_t value) {
    Property p{key};
    p.AppendWord(value);
    return p;
}

constexpr Property PascalString(uint32_t key, std::string_view text) {
    if (text.size() > 255) throw "Pascal string too long";
    Property p{key};
    p.Append(uint8_t(text.size()));
    for (char c : text) p.Append(uint8_t(c));
    return p;
}

constexpr Property CString(uint32_t key, std::string_view text) {
    Property p{key};
    for (char c : text) p.Append(uint8_t(c));
    p.Append(0);
    return p;
}

constexpr Property Bytes(uint32_t key, std::initializer_list<uint8_t> bytes) {
    Property p{key};
    for (uint8_t b : bytes) p.Append(b);
    return p;
}

// The host reads these in this order.
constexpr std::array kProperties{
    Word(BR_PIPL_KIND, BR_PIPL_KIND_PICKER),
    PascalString(BR_PIPL_NAME, "Brindel - Professional"),
    PascalString(BR_PIPL_CATEGORY, "Quenby"),
    Word(BR_PIPL_VERSION, 0x00010000),
    Word(BR_PIPL_HOST, BR_FOURCC('8', 'B', 'I', 'M')),
    CString(BR_PIPL_ENTRY_X86, "PluginMain"),
    PascalString(BR_PIPL_PICKER_NAME, "Quenby Brindel - Professional"),
    Bytes(BR_PIPL_MODES, {0xFF, 0xC0, 0x00, 0x00}),
    CString(BR_PIPL_ENABLE, "true"),
};

constexpr size_t Padded(size_t length) { return (length + 3) & ~size_t(3); }

constexpr size_t EncodedSize() {
    size_t size = 8;
    for (const Property& p : kProperties) size += 16 + Padded(p.length);
    return size;
}

struct Writer {
    std::array<uint8_t, EncodedSize()> bytes{};
    size_t at = 0;

    constexpr void Word(uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) bytes[at++] = uint8_t(word >> shift);
    }
};

constexpr std::array<uint8_t, EncodedSize()> Encode() {
    Writer out;
    out.Word(0);
    out.Word(uint32_t(kProperties.size()));
    for (const Property& p : kProperties) {
        out.Word(kVendor);
        out.Word(p.key);
        out.Word(0);
        out.Word(p.length);
        for (uint32_t i = 0; i < p.length; ++i) out.bytes[out.at++] = p.data[i];
        out.at += Padded(p.length) - p.length; // padding stays zero
    }
    return out.bytes;
}

constexpr std::array<uint8_t, EncodedSize()> kEncoded = Encode();

} // namespace

std::span<const uint8_t> PropertyList() { return kEncoded; }

} // namespace resources
