// The binary swatch formats: colour swatches (.aco) and swatch exchange
// (.ase). Both big-endian, names in UTF-16 with a terminating zero unit.
//
// Colours keep the space a book gives them:
//   .aco  space 0 RGB: level x 257 each, then 0
//         space 2 CMYK: four words, 0 full ink .. 65535 none (the book's
//                       inverted bytes x 257)
//         space 7 Lab: L* x 100 (0..10000), a* x 100 and b* x 100 signed, then 0
//   .ase  "RGB " three floats 0..1; "CMYK" four floats of ink 0..1;
//         "LAB " L* / 100, then a* and b* as they are
#include "BigEndian.h"
#include "ExportFormats.h"
#include "TextEncoding.h"

#include <cmath>

namespace brindel {

namespace {

// One .aco colour record (see above).
void PutAcoColour(std::string& out, const Swatch& swatch) {
    const auto& native = swatch.native;
    if (native && native->Space() == kCMYKSpace) {
        PutU16(out, 2);
        for (int i = 0; i < 4; ++i) PutU16(out, static_cast<uint32_t>(native->Component(i)) * 257);
        return;
    }
    if (native && native->Space() == kLabSpace) {
        PutU16(out, 7);
        PutU16(out, static_cast<uint32_t>(std::lround(native->Component(0) * 10000.0 / 255.0)));
        for (int i = 1; i < 3; ++i)
            PutU16(out, static_cast<uint32_t>((native->Component(i) - 128) * 100) & 0xFFFF);
        PutU16(out, 0);
        return;
    }
    PutU16(out, 0);
    for (int i = 0; i < 3; ++i) PutU16(out, static_cast<uint32_t>(ColorByte(swatch.rgb, i)) * 257);
    PutU16(out, 0);
}

// One .ase colour model and its floats (see above).
void PutAseColour(std::string& entry, const Swatch& swatch) {
    const auto& native = swatch.native;
    if (native && native->Space() == kCMYKSpace) {
        entry += "CMYK";
        for (int i = 0; i < 4; ++i)
            PutF32(entry, static_cast<float>(255 - native->Component(i)) / 255.0f);
        return;
    }
    if (native && native->Space() == kLabSpace) {
        entry += "LAB ";
        PutF32(entry, static_cast<float>(native->Component(0)) / 255.0f);
        for (int i = 1; i < 3; ++i) PutF32(entry, static_cast<float>(native->Component(i) - 128));
        return;
    }
    entry += "RGB ";
    for (int i = 0; i < 3; ++i)
        PutF32(entry, static_cast<float>(ColorByte(swatch.rgb, i)) / 255.0f);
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
    for (uint32_t i = 0; i < count; ++i) PutAcoColour(out, list.swatches[i]);
    PutU16(out, 2);
    PutU16(out, count);
    for (uint32_t i = 0; i < count; ++i) {
        PutAcoColour(out, list.swatches[i]);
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
        PutAseColour(entry, s);
        PutU16(entry, kNormalColour);
        block(out, kColourEntry, entry);
    }
    block(out, kGroupEnd, {});
    return out;
}

} // namespace brindel
