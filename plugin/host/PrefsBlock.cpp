/*
 * Turns a PrefsBlock into its fixed byte layout and back, and repairs values read from storage.
 * Pack hands the fields to a Writer that zero-fills the array, then stores each field
 * little-endian at its offset. Unpack checks the length and reads the same offsets through a
 * Reader, so the two lists must change together. Usable runs after Unpack and replaces each field
 * the window cannot use with that field of a default-built block.
 */
#include "host/PrefsBlock.h"

#include "colour/FieldKind.h"
#include "resources/PickerItems.h"

#include <cmath>
#include <cstring>

namespace {

class Writer {
public:
    // Zero-filling first leaves the padding bytes at zero, since no field write touches them.
    explicit Writer(std::array<uint8_t, PrefsBlock::kSize>& bytes) : fBytes(bytes) {
        fBytes.fill(0);
    }
    void U8(std::size_t at, uint8_t v) { fBytes[at] = v; }
    // Signed values go out as their two's-complement bits: -2 is 0xFFFE, stored FE then FF.
    void I16(std::size_t at, int16_t v) { U32(at, static_cast<uint16_t>(v), 2); }
    void I32(std::size_t at, int32_t v) { U32(at, static_cast<uint32_t>(v), 4); }
    // The float's bits are copied through memcpy and stored like an int32, so the value reads back
    // exactly.
    void F32(std::size_t at, float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(at, bits, 4);
    }
    // Each colour takes ten bytes: the space, then components 0 to 3 at offsets 2, 4, 6 and 8.
    void Colour(std::size_t at, const ColorRecord& c) {
        I16(at, static_cast<int16_t>(c.Space()));
        for (int i = 0; i < 4; ++i) I16(at + 2 + 2 * static_cast<std::size_t>(i), c.Component(i));
    }

private:
    void U32(std::size_t at, uint32_t v, int width) {
        for (int i = 0; i < width; ++i)
            fBytes[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    }
    std::array<uint8_t, PrefsBlock::kSize>& fBytes;
};

// Reads fixed offsets of a block already known to be kSize bytes long.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : fBytes(bytes) {}
    uint8_t U8(std::size_t at) const { return fBytes[at]; }
    // The low 16 bits are taken as signed, so FE FF reads back as -2.
    int16_t I16(std::size_t at) const { return static_cast<int16_t>(U32(at, 2)); }
    int32_t I32(std::size_t at) const { return static_cast<int32_t>(U32(at, 4)); }
    float F32(std::size_t at) const {
        const uint32_t bits = U32(at, 4);
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    ColorRecord Colour(std::size_t at) const {
        return ColorRecord(I16(at), I16(at + 2), I16(at + 4), I16(at + 6), I16(at + 8));
    }

private:
    uint32_t U32(std::size_t at, int width) const {
        uint32_t v = 0;
        for (int i = 0; i < width; ++i)
            v |= static_cast<uint32_t>(fBytes[at + static_cast<std::size_t>(i)]) << (8 * i);
        return v;
    }
    std::span<const uint8_t> fBytes;
};

// Colours fill bytes 40 to 89 (5 × 10) and swatches fill 90 to 209 (12 × 10).
constexpr std::size_t kColoursAt = 40;
constexpr std::size_t kSwatchesAt = 90;
constexpr std::size_t kColourBytes = 10;

ColorRecord Rgb(int16_t r, int16_t g, int16_t b) { return ColorRecord(kRGBSpace, r, g, b); }

} // namespace

std::array<ColorRecord, PrefsBlock::kSwatchCount> PrefsBlock::DefaultSwatches() {
    return {Rgb(0, 0, 0),       Rgb(64, 64, 64),  Rgb(128, 128, 128), Rgb(192, 192, 192),
            Rgb(255, 255, 255), Rgb(255, 0, 0),   Rgb(0, 255, 0),     Rgb(0, 0, 255),
            Rgb(0, 255, 255),   Rgb(255, 0, 255), Rgb(255, 255, 0),   Rgb(64, 192, 192)};
}

std::array<uint8_t, PrefsBlock::kSize> PrefsBlock::Pack() const {
    std::array<uint8_t, kSize> bytes;
    Writer w(bytes);
    w.I32(0, format);
    w.U8(4, munsell);
    w.U8(5, webOnly);
    w.U8(6, paletteOpen);
    w.U8(7, resultsOpen);
    w.I16(8, currentSwatch);
    w.I16(10, channel);
    w.I16(12, reserved);
    w.F32(16, accuracy);
    w.F32(20, proportion);
    w.I32(24, contrast);
    w.I32(28, depth);
    w.I16(32, sortOrder);
    w.I16(34, mode);
    w.U8(36, paletteShown);
    w.U8(37, selectedHalf);
    // Colour i starts at 40 + 10 * i, so kSecondResult (4) starts at 80.
    for (std::size_t i = 0; i < colours.size(); ++i)
        w.Colour(kColoursAt + i * kColourBytes, colours[i]);
    for (std::size_t i = 0; i < swatches.size(); ++i)
        w.Colour(kSwatchesAt + i * kColourBytes, swatches[i]);
    return bytes;
}

std::optional<PrefsBlock> PrefsBlock::Unpack(std::span<const uint8_t> bytes) {
    // Refusing any other length first keeps every Reader offset inside the span.
    if (bytes.size() != kSize) return std::nullopt;
    const Reader r(bytes);
    PrefsBlock b;
    b.format = r.I32(0);
    b.munsell = r.U8(4);
    b.webOnly = r.U8(5);
    b.paletteOpen = r.U8(6);
    b.resultsOpen = r.U8(7);
    b.currentSwatch = r.I16(8);
    b.channel = r.I16(10);
    b.reserved = r.I16(12);
    b.accuracy = r.F32(16);
    b.proportion = r.F32(20);
    // Only the low 16 bits count: a stored 0x00010014 reads as 20, and 0x0000FFFF reads as -1.
    b.contrast = static_cast<int16_t>(r.I32(24));
    b.depth = static_cast<int16_t>(r.I32(28));
    // Only the low byte is kept, and it is never negative: 0x0103 reads as 3, and -1 reads as 255,
    // which Usable then rejects.
    b.sortOrder = static_cast<int16_t>(r.I16(32) & 0xFF);
    b.mode = r.I16(34);
    b.paletteShown = r.U8(36);
    b.selectedHalf = r.U8(37);
    for (std::size_t i = 0; i < b.colours.size(); ++i)
        b.colours[i] = r.Colour(kColoursAt + i * kColourBytes);
    for (std::size_t i = 0; i < b.swatches.size(); ++i)
        b.swatches[i] = r.Colour(kSwatchesAt + i * kColourBytes);
    return b;
}

namespace {

// Bytes 2 to 255 fall back to the default rather than counting as true.
uint8_t FlagOr(uint8_t value, uint8_t fallback) { return value <= 1 ? value : fallback; }

// Both ends are inclusive: with 0..86, 86 is kept and 87 falls back.
template <typename T> T InRangeOr(T value, T low, T high, T fallback) {
    return value >= low && value <= high ? value : fallback;
}

// A float setting inside its field's limits, or the default.
float SettingOr(FieldKind kind, float value, float fallback) {
    // This test comes first, so NaN and infinities never reach FloatInLimits.
    if (!std::isfinite(value)) return fallback;
    // The value is kept only when FloatInLimits hands it back unchanged; a value it would move
    // falls back to the default rather than being clamped.
    return FloatInLimits(kind, value) == value ? value : fallback;
}

} // namespace

bool IsStorableColour(const ColorRecord& colour) {
    const int32_t space = colour.Space();
    if (space != kRGBSpace && space != kHSBSpace && space != kCMYKSpace && space != kLabSpace &&
        space != kHVCSpace)
        return false;
    for (int i = 0; i < 4; ++i) {
        // HSB keeps its hue in degrees; every other component is a byte.
        const int16_t high = space == kHSBSpace && i == 0 ? 360 : 255;
        // HSB with a hue of 360 passes; RGB with 256 in any component fails, and so does -1 in any
        // component.
        if (colour.Component(i) < 0 || colour.Component(i) > high) return false;
    }
    return true;
}

PrefsBlock PrefsBlock::Usable() const {
    // The fallbacks are the field initialisers of a default-built block.
    const PrefsBlock defaults;
    PrefsBlock b = *this;
    b.munsell = FlagOr(munsell, defaults.munsell);
    b.webOnly = FlagOr(webOnly, defaults.webOnly);
    b.paletteOpen = FlagOr(paletteOpen, defaults.paletteOpen);
    b.resultsOpen = FlagOr(resultsOpen, defaults.resultsOpen);
    b.channel = InRangeOr<int16_t>(channel, PickerItem::kFirstChannelRadio,
                                   PickerItem::kLastChannelRadio, defaults.channel);
    b.accuracy = SettingOr(FieldKind::PaletteAccuracy, accuracy, defaults.accuracy);
    b.proportion = SettingOr(FieldKind::PaletteProportion, proportion, defaults.proportion);
    b.contrast = InRangeOr(contrast, 0, 86, defaults.contrast);
    b.depth = InRangeOr(depth, 0, 100, defaults.depth);
    b.sortOrder = InRangeOr<int16_t>(sortOrder, 0, 5, defaults.sortOrder);
    b.mode = InRangeOr<int16_t>(mode, 0, 2, defaults.mode);
    b.paletteShown = FlagOr(paletteShown, defaults.paletteShown);
    b.selectedHalf = FlagOr(selectedHalf, defaults.selectedHalf);
    for (std::size_t i = 0; i < colours.size(); ++i)
        if (!IsStorableColour(colours[i])) b.colours[i] = defaults.colours[i];
    for (std::size_t i = 0; i < swatches.size(); ++i)
        if (!IsStorableColour(swatches[i])) b.swatches[i] = defaults.swatches[i];
    return b;
}
