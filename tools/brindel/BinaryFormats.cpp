// The binary swatch formats: colour swatches (.aco) and swatch exchange
// (.ase). Both big-endian, names in UTF-16 with a terminating zero unit.
#include "BigEndian.h"
#include "ExportFormats.h"
#include "TextEncoding.h"

namespace brindel {

namespace {

// One .aco colour record: space 0 (RGB), each 8-bit component x 257, 0.
void PutAcoRgb(std::string& out, RgbColor rgb) {
    PutU16(out, 0);
    for (int i = 0; i < 3; ++i) PutU16(out, static_cast<uint32_t>(ColorByte(rgb, i)) * 257);
    PutU16(out, 0);
}

// Name lengths count UTF-16 units with the terminator; the formats keep
// them in 16 bits (.ase) or make 16 bits the practical limit (.aco).
std::u16string NameUnits(const std::string& name) {
    std::u16string units = Utf8ToUtf16(name);
    if (units.size() > 255) units.resize(255);
    return units;
}

} // namespace

std::string EncodeAco(const SwatchList& list) {
    std::string out;
    const auto count = static_cast<uint32_t>(list.swatches.size() & 0xFFFF);
    PutU16(out, 1);
    PutU16(out, count);
    for (uint32_t i = 0; i < count; ++i) PutAcoRgb(out, list.swatches[i].rgb);
    PutU16(out, 2);
    PutU16(out, count);
    for (uint32_t i = 0; i < count; ++i) {
        PutAcoRgb(out, list.swatches[i].rgb);
        const std::u16string name = NameUnits(list.swatches[i].name);
        PutU32(out, static_cast<uint32_t>(name.size() + 1));
        PutUtf16(out, name);
        PutU16(out, 0);
    }
    return out;
}

std::string EncodeAse(const SwatchList& list) {
    constexpr uint32_t kGroupStart = 0xC001, kGroupEnd = 0xC002, kColourEntry = 0x0001;
    constexpr uint32_t kNormalColour = 2;
    auto block = [](std::string& out, uint32_t type, const std::string& body) {
        PutU16(out, type);
        PutU32(out, static_cast<uint32_t>(body.size()));
        out += body;
    };
    auto name = [](std::string& body, const std::string& text) {
        const std::u16string units = NameUnits(text);
        PutU16(body, static_cast<uint32_t>(units.size() + 1));
        PutUtf16(body, units);
        PutU16(body, 0);
    };
    std::string out = "ASEF";
    PutU16(out, 1);
    PutU16(out, 0);
    PutU32(out, static_cast<uint32_t>(list.swatches.size() + 2));
    std::string group;
    name(group, list.title);
    block(out, kGroupStart, group);
    for (const Swatch& s : list.swatches) {
        std::string entry;
        name(entry, s.name);
        entry += "RGB ";
        for (int i = 0; i < 3; ++i) PutF32(entry, static_cast<float>(ColorByte(s.rgb, i)) / 255.0f);
        PutU16(entry, kNormalColour);
        block(out, kColourEntry, entry);
    }
    block(out, kGroupEnd, {});
    return out;
}

} // namespace brindel
