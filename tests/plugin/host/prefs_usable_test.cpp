// A stored block of the right size may still hold anything: each value the
// window cannot use falls back to its own default, and nothing else changes.
#include "host/PrefsBlock.h"
#include "resources/PickerItems.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// Writes v little-endian at offset at; going through uint16_t keeps the bit pattern of negative
// values, so -5 becomes FB FF.
void PutI16(std::array<uint8_t, PrefsBlock::kSize>& bytes, std::size_t at, int16_t v) {
    bytes[at] = static_cast<uint8_t>(v);
    bytes[at + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
}
// Copies the float's raw four bytes, so NaN and infinities can be planted where a float field
// lies.
void PutF32(std::array<uint8_t, PrefsBlock::kSize>& bytes, std::size_t at, float v) {
    std::memcpy(&bytes[at], &v, 4);
}

// A block with every value off its default but usable.
PrefsBlock Customised() {
    // Every value set here must pass Usable, so a case that spoils one field can expect only that
    // field to change.
    PrefsBlock b;
    b.munsell = 1;
    b.webOnly = 1;
    b.paletteOpen = 0;
    b.resultsOpen = 1;
    b.currentSwatch = 7;
    b.channel = PickerItem::kHvcHueRadio;
    b.reserved = 4242;
    b.accuracy = 2.0f;
    b.proportion = 3.5f;
    b.contrast = 40;
    b.depth = 60;
    b.sortOrder = 4;
    b.mode = 2;
    b.paletteShown = 1;
    b.selectedHalf = 1;
    // Lab, HSB and CMYK colours with values such as hue 360 and 255 must still count as usable.
    b.colours[PrefsBlock::kComparison] = ColorRecord(kLabSpace, 200, 10, 250);
    b.swatches[3] = ColorRecord(kHSBSpace, 360, 255, 255);
    b.swatches[5] = ColorRecord(kCMYKSpace, 1, 2, 3, 4);
    return b;
}

// Usable changes nothing on a block that is already usable, whether it is customised or default.
TEST(PrefsBlockUsable, UsableValuesStayAsRead) {
    const PrefsBlock b = Customised();
    EXPECT_EQ(b.Usable().Pack(), b.Pack());
    EXPECT_EQ(PrefsBlock{}.Usable().Pack(), PrefsBlock{}.Pack());
}

// Each case spoils one field in the packed bytes of the customised block. After Unpack and Usable,
// the result must equal the customised block with just that field reset to its default. This shows
// that fields fall back one at a time.
TEST(PrefsBlockUsable, EachUnusableValueFallsBackToItsDefault) {
    using Bytes = std::array<uint8_t, PrefsBlock::kSize>;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const PrefsBlock d;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
        std::function<void(PrefsBlock&)> backToDefault;
    };
    // Offsets used: channel 10, floats 16 and 20, contrast 24, depth 28, sort order 32, mode 34,
    // and selected half at byte 37. Comparison colours start at 40 and swatches at 90, ten bytes
    // each, with each record starting with its space.
    const std::array<Case, 16> cases{{
        {"channel 5000", [](Bytes& b) { PutI16(b, 10, 5000); },
         [&](PrefsBlock& p) { p.channel = d.channel; }},
        {"channel below the radios",
         [](Bytes& b) { PutI16(b, 10, PickerItem::kFirstChannelRadio - 1); },
         [&](PrefsBlock& p) { p.channel = d.channel; }},
        {"Munsell byte 9", [](Bytes& b) { b[4] = 9; },
         [&](PrefsBlock& p) { p.munsell = d.munsell; }},
        {"palette open byte 200", [](Bytes& b) { b[6] = 200; },
         [&](PrefsBlock& p) { p.paletteOpen = d.paletteOpen; }},
        {"accuracy NaN", [&](Bytes& b) { PutF32(b, 16, nan); },
         [&](PrefsBlock& p) { p.accuracy = d.accuracy; }},
        {"accuracy 99", [](Bytes& b) { PutF32(b, 16, 99.0f); },
         [&](PrefsBlock& p) { p.accuracy = d.accuracy; }},
        {"proportion infinite", [&](Bytes& b) { PutF32(b, 20, -inf); },
         [&](PrefsBlock& p) { p.proportion = d.proportion; }},
        {"contrast 87", [](Bytes& b) { PutI16(b, 24, 87); },
         [&](PrefsBlock& p) { p.contrast = d.contrast; }},
        {"depth -5", [](Bytes& b) { PutI16(b, 28, -5); },
         [&](PrefsBlock& p) { p.depth = d.depth; }},
        {"sort order 200", [](Bytes& b) { PutI16(b, 32, 200); },
         [&](PrefsBlock& p) { p.sortOrder = d.sortOrder; }},
        {"mode 3", [](Bytes& b) { PutI16(b, 34, 3); }, [&](PrefsBlock& p) { p.mode = d.mode; }},
        {"selected half 2", [](Bytes& b) { b[37] = 2; },
         [&](PrefsBlock& p) { p.selectedHalf = d.selectedHalf; }},
        {"swatch of space 99", [](Bytes& b) { PutI16(b, 90 + 3 * 10, 99); },
         [&](PrefsBlock& p) { p.swatches[3] = d.swatches[3]; }},
        {"swatch red 300", [](Bytes& b) { PutI16(b, 90 + 5 * 10 + 2, 300); },
         [&](PrefsBlock& p) { p.swatches[5] = d.swatches[5]; }},
        {"swatch component -1", [](Bytes& b) { PutI16(b, 90 + 11 * 10 + 8, -1); },
         [&](PrefsBlock& p) { p.swatches[11] = d.swatches[11]; }},
        {"comparison of space 4", [](Bytes& b) { PutI16(b, 40 + 2 * 10, 4); },
         [&](PrefsBlock& p) { p.colours[2] = d.colours[2]; }},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = Customised().Pack();
        c.spoil(bytes);
        PrefsBlock expected = Customised();
        c.backToDefault(expected);
        // Unpack succeeds because the size is right; only Usable screens the values.
        EXPECT_EQ(PrefsBlock::Unpack(bytes)->Usable().Pack(), expected.Pack());
    }
}

// Usable leaves swatch index 12, the reserved field and the format as read. An out-of-range swatch
// index is ignored when it is applied to the window, not replaced here.
TEST(PrefsBlockUsable, SwatchIndexAndReservedStayAsRead) {
    PrefsBlock b;
    b.currentSwatch = 12;
    b.reserved = -3;
    b.format = 99;
    const PrefsBlock usable = b.Usable();
    EXPECT_EQ(usable.currentSwatch, 12) << "ignored when applied, not replaced";
    EXPECT_EQ(usable.reserved, -3);
    EXPECT_EQ(usable.format, 99);
}

} // namespace
