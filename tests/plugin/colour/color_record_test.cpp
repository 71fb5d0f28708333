// Colour records against the real host colour services (LittleCMS with the
// default CMYK profile) and the real HVC model.
#include "RealColourTest.h"

#include "colour/ColorRecord.h"
#include "colour/ConversionContext.h"
#include "colour/HexText.h"
#include "colour/HsbToRgb.h"
#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"
#include "hostapp/colour/colour_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

using Quad = std::array<int16_t, 4>;

// Fixture over the real colour services. Convert prefills its output with -1 so any component a
// conversion leaves unwritten stays visible. It hands back the gamut flag and the boolean result
// of ConvertTo, which the tests read as whether the conversion was known.
class ColorRecordTest : public RealColourTest<> {
protected:
    static Quad Convert(const ColorRecord& r, int32_t target, bool* inGamut = nullptr,
                        bool* known = nullptr) {
        Quad out{-1, -1, -1, -1};
        bool g = false;
        const bool k = r.ConvertTo(target, out.data(), &g);
        if (inGamut != nullptr) *inGamut = g;
        if (known != nullptr) *known = k;
        return out;
    }
    // The host's own answer, for comparisons.
    static Quad Host(int32_t from, int32_t to, Quad in) {
        // Builds a convert request for the host's colour services directly, without ColorRecord,
        // so a record's answer can be checked against the host's own. A nonzero return fails the
        // calling test.
        BrColourServicesInfo info{};
        info.size = sizeof info;
        info.selector = BR_COLOUR_SERVICES_CONVERT;
        info.sourceSpace = static_cast<int16_t>(from);
        info.resultSpace = static_cast<int16_t>(to);
        std::copy(in.begin(), in.end(), info.components);
        EXPECT_EQ(brhost::colourServices(&info), 0);
        return {info.components[0], info.components[1], info.components[2], info.components[3]};
    }
};

// Constructing or setting with kWebSafeRGB stores kRGBSpace. A packed value constructs an HVC
// record with component 3 zero. Assigning into a record takes the source's space and components
// but keeps the target's own WebOnly flag, so holder stays flagged and plain stays unflagged.
TEST(ColorRecordValue, ConstructionAndAssignmentKeepTheHoldersFlag) {
    const ColorRecord cleared;
    EXPECT_EQ(cleared.Space(), kRGBSpace);
    EXPECT_FALSE(cleared.WebOnly());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cleared.Component(i), 0);

    EXPECT_EQ(ColorRecord(kWebSafeRGB, 1, 2, 3).Space(), kRGBSpace);
    ColorRecord r;
    r.SetColor(kWebSafeRGB, 1, 2, 3);
    EXPECT_EQ(r.Space(), kRGBSpace);

    const ColorRecord hvc(PackColor(23, 110, 40));
    EXPECT_EQ(hvc.Space(), kHVCSpace);
    EXPECT_EQ(hvc.Component(0), 23);
    EXPECT_EQ(hvc.Component(2), 40);
    EXPECT_EQ(hvc.Component(3), 0);

    ColorRecord holder(kRGBSpace, 9, 9, 9);
    holder.SetWebOnly(true);
    holder = ColorRecord(kLabSpace, 100, 120, 140);
    EXPECT_TRUE(holder.WebOnly());
    EXPECT_EQ(holder.Space(), kLabSpace);
    EXPECT_EQ(holder.Component(2), 140);
    ColorRecord plain;
    plain = holder;
    EXPECT_FALSE(plain.WebOnly());
}

// Each component snaps to the nearest multiple of 51. 25 goes down to 0 and 26 up to 51; likewise
// 127 becomes 102 and 128 becomes 153.
TEST(ColorRecordValue, WebSafeSnapping) {
    const std::array<std::pair<int16_t, int16_t>, 9> cases{{{25, 0},
                                                            {26, 51},
                                                            {127, 102},
                                                            {128, 153},
                                                            {229, 204},
                                                            {230, 255},
                                                            {255, 255},
                                                            {0, 0},
                                                            {51, 51}}};
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(SnapToWebSafe(in), out);
    }
}

// Records of different spaces are as far apart as the result allows, INT32_MAX. Within one space
// the distance is the sum of squared component differences: 3² + 4² = 25, and 10² = 100 for the
// fourth CMYK component. Two differences of 65535 squared exceed int32, so the sum saturates.
// SameColor with false needs equal space and all four components.
TEST(ColorRecordValue, Distance) {
    EXPECT_EQ(ColorDistance(ColorRecord(kRGBSpace, 0, 0, 0), ColorRecord(kHSBSpace, 0, 0, 0)),
              2147483647);
    EXPECT_EQ(ColorDistance(ColorRecord(kRGBSpace, 0, 0, 0), ColorRecord(kRGBSpace, 3, 4, 0)), 25);
    EXPECT_EQ(
        ColorDistance(ColorRecord(kCMYKSpace, 1, 1, 1, 1), ColorRecord(kCMYKSpace, 1, 1, 1, 11)),
        100);
    // Components far outside their ranges saturate instead of overflowing.
    EXPECT_EQ(ColorDistance(ColorRecord(kRGBSpace, -32768, -32768, 0),
                            ColorRecord(kRGBSpace, 32767, 32767, 0)),
              2147483647);
    EXPECT_TRUE(SameColor(ColorRecord(kLabSpace, 1, 2, 3), ColorRecord(kLabSpace, 1, 2, 3), false));
    EXPECT_FALSE(
        SameColor(ColorRecord(kLabSpace, 1, 2, 3), ColorRecord(kLabSpace, 1, 2, 3, 4), false));
    EXPECT_FALSE(
        SameColor(ColorRecord(kLabSpace, 1, 2, 3), ColorRecord(kRGBSpace, 1, 2, 3), false));
}

// HexText clamps each component to 0..255 before writing two upper-case digits, so 300 shows as FF
// and -4 as 00. ReadHexText reads at most six hex digits as 0xRRGGBB and stops at the first
// non-hex character. For example, "12G4" stops after "12", giving blue 0x12. A 0x prefix, a
// leading space and "-0" are accepted, while "-1" gives no value.
TEST(ColorRecordValue, HexText) {
    EXPECT_EQ(HexText(0, 255, 127), "00FF7F");
    EXPECT_EQ(HexText(255, 127, 0), "FF7F00");
    EXPECT_EQ(HexText(300, -4, 10), "FF000A");
    const std::array<std::pair<const char*, RgbColor>, 9> typed{{
        {"FF", PackColor(0, 0, 255)},
        {"1000000", PackColor(16, 0, 0)}, // only six characters are read
        {"ZZ", PackColor(0, 0, 0)},
        {"", PackColor(0, 0, 0)},
        {"00ff7f", PackColor(0, 255, 127)},
        {"12G4", PackColor(0, 0, 0x12)},
        {"0x1234", PackColor(0, 0x12, 0x34)},
        {" abc", PackColor(0, 0x0A, 0xBC)},
        {"-0", PackColor(0, 0, 0)},
    }};
    for (const auto& [text, rgb] : typed) {
        SCOPED_TRACE(text);
        const auto read = ReadHexText(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, rgb);
    }
    EXPECT_FALSE(ReadHexText("-1").has_value());
}

// The hue byte goes round the whole circle. 0 is red and 128 cyan, while 255 lands just short of
// red again at (255, 0, 5). Zero saturation gives a grey at the brightness byte, here (90, 90,
// 90).
TEST(ColorRecordValue, HsbBytesToRgb) {
    struct Case {
        int h, s, b;
        RgbColor rgb;
    };
    const std::array<Case, 6> cases{{
        {0, 255, 255, PackColor(255, 0, 0)},
        {128, 255, 255, PackColor(0, 255, 255)},
        {64, 128, 200, PackColor(149, 200, 99)},
        {77, 0, 90, PackColor(90, 90, 90)},
        {255, 255, 255, PackColor(255, 0, 5)},
        {213, 255, 128, PackColor(127, 0, 128)},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << "," << c.s << "," << c.b);
        EXPECT_EQ(HsbBytesToRgb(c.h, c.s, c.b), c.rgb);
    }
}

// With the flag set, ConvertTo works from the snapped colour for every target: (10, 200, 130)
// becomes (0, 204, 153). The HSB result must match the host's answer for the snapped input and
// differ from its answer for the raw one.
TEST_F(ColorRecordTest, WebOnlyRecordConvertsFromItsSnappedColour) {
    ColorRecord r(kRGBSpace, 10, 200, 130);
    r.SetWebOnly(true);
    bool inGamut = false, known = false;
    EXPECT_EQ(Convert(r, kRGBSpace, &inGamut, &known), (Quad{0, 204, 153, 0}));
    EXPECT_TRUE(known);
    EXPECT_EQ(Convert(r, kHSBSpace), Host(kRGBSpace, kHSBSpace, {0, 204, 153, 0}));
    EXPECT_NE(Convert(r, kHSBSpace), Host(kRGBSpace, kHSBSpace, {10, 200, 130, 0}));

    // Without snapping the colour is its own; the flag is still set after.
    Quad plain{};
    r.ConvertToUnsnapped(kRGBSpace, plain.data(), nullptr);
    EXPECT_EQ(plain, (Quad{10, 200, 130, 0}));
    EXPECT_TRUE(r.WebOnly());

    // Code 11 snaps a record whose flag is off.
    const ColorRecord lab = ColorRecord(kRGBSpace, 10, 200, 130).InSpace(kLabSpace);
    const ColorRecord web = lab.InSpace(kWebSafeRGB);
    EXPECT_EQ(web.Space(), kRGBSpace);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(web.Component(i) % 51, 0);
}

// Each case converts an RGB record to HVC and expects the model to keep it in gamut.
TEST_F(ColorRecordTest, RgbToHvcThroughTheModel) {
    struct Case {
        Quad rgb;
        Quad hvc;
    };
    // Component 3 of the result is not written: it keeps Convert's -1, and
    // the input's own fourth component is not copied into it either.
    const std::array<Case, 4> cases{{
        {{0, 0, 0, 0}, {200, 0, 0, -1}},
        {{128, 128, 128, 0}, {85, 128, 0, -1}},
        {{255, 255, 255, 0}, {85, 255, 0, -1}},
        {{128, 128, 128, 77}, {85, 128, 0, -1}},
    }};
    for (const Case& c : cases) {
        bool inGamut = false;
        EXPECT_EQ(Convert(ColorRecord(kRGBSpace, c.rgb[0], c.rgb[1], c.rgb[2], c.rgb[3]), kHVCSpace,
                          &inGamut),
                  c.hvc);
        EXPECT_TRUE(inGamut);
    }
    // AsHvcColor packs the result; only its low 16 bits are compared with the packed expectation.
    EXPECT_EQ(ColorRecord(kRGBSpace, 200, 100, 50).AsHvcColor() & 0xFFFF, PackColor(41, 132, 0));
}

// HVC to RGB goes through the model's HvcToRgb. Other targets take that RGB and hand it to the
// host, so the Lab result must equal the host's RGB-to-Lab answer for those bytes. An HVC colour
// the model cannot hold converts to white with both flags still true, so the flags do not reveal
// it.
TEST_F(ColorRecordTest, HvcReachesOtherSpacesThroughRgb) {
    // In gamut: the model's RGB, then the host's conversion of it.
    const ColorRecord hvc(PackColor(23, 116, 60));
    RgbColor rgb = 0;
    ASSERT_TRUE(HvcToRgb(colour->HvcHandle(), PackColor(23, 116, 60), &rgb));
    bool inGamut = false, known = false;
    EXPECT_EQ(
        Convert(hvc, kRGBSpace, &inGamut, &known),
        (Quad{static_cast<int16_t>(ColorByte(rgb, 0)), static_cast<int16_t>(ColorByte(rgb, 1)),
              static_cast<int16_t>(ColorByte(rgb, 2)), 0}));
    EXPECT_TRUE(inGamut && known);
    EXPECT_EQ(Convert(hvc, kLabSpace), Host(kRGBSpace, kLabSpace,
                                            {static_cast<int16_t>(ColorByte(rgb, 0)),
                                             static_cast<int16_t>(ColorByte(rgb, 1)),
                                             static_cast<int16_t>(ColorByte(rgb, 2)), 0}));
    // Outside the model: white, without a signal.
    const ColorRecord outside(PackColor(23, 128, 250));
    EXPECT_EQ(Convert(outside, kRGBSpace, &inGamut, &known), (Quad{255, 255, 255, 0}));
    EXPECT_TRUE(inGamut && known);
    EXPECT_EQ(outside.AsRgbColor(), PackColor(255, 255, 255));
}

TEST_F(ColorRecordTest, HostConversionsAndCmykGamut) {
    // inGamut starts true, so the false result for blue proves the flag was written.
    bool inGamut = true, known = false;
    // Pure sRGB blue lies outside a press CMYK gamut; a mid grey inside.
    Convert(ColorRecord(kRGBSpace, 0, 0, 255), kCMYKSpace, &inGamut, &known);
    EXPECT_TRUE(known);
    EXPECT_FALSE(inGamut);
    Convert(ColorRecord(kRGBSpace, 128, 128, 128), kCMYKSpace, &inGamut, &known);
    EXPECT_TRUE(known);
    EXPECT_TRUE(inGamut);
    // Lab to HVC goes through the host's RGB.
    const ColorRecord lab = ColorRecord(kRGBSpace, 200, 100, 50).InSpace(kLabSpace);
    EXPECT_EQ(lab.Space(), kLabSpace);
    const Quad viaHost =
        Host(kLabSpace, kRGBSpace, {lab.Component(0), lab.Component(1), lab.Component(2), 0});
    // The expected HVC is built by hand along the same route: host Lab to RGB, then the model's
    // RgbToHvc.
    HvcColor expected = 0;
    RgbToHvc(colour->HvcHandle(), PackColor(viaHost[0], viaHost[1], viaHost[2]), &expected);
    EXPECT_EQ(lab.AsHvcColor(), expected);
    // Same space: copied, both flags true.
    EXPECT_EQ(Convert(ColorRecord(kCMYKSpace, 1, 2, 3, 4), kCMYKSpace, &inGamut, &known),
              (Quad{1, 2, 3, 4}));
    EXPECT_TRUE(inGamut && known);
}

TEST_F(ColorRecordTest, RefusedConversionsHandBackTheInput) {
    struct Case {
        int32_t from, to;
    };
    // Unknown codes go to the host, which refuses them; a code that does not
    // fit the block's 16-bit fields never reaches it.
    const std::array<Case, 4> cases{
        {{7, kRGBSpace}, {kRGBSpace, 7}, {65536, kLabSpace}, {kLabSpace, 65536 + 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        const Quad in{11, 22, 33, 44};
        Quad out{};
        bool inGamut = true;
        // A refused conversion returns false, clears the gamut flag and copies the input
        // components unchanged into the output.
        EXPECT_FALSE(ConvertBetween(c.from, c.to, in.data(), out.data(), &inGamut));
        EXPECT_FALSE(inGamut);
        EXPECT_EQ(out, in);
    }
    // Without colour services every host conversion is refused; RGB and HVC
    // still meet through the model.
    SetConversionContext(nullptr, &colour->HvcHandle());
    bool inGamut = true;
    EXPECT_EQ(Convert(ColorRecord(kRGBSpace, 1, 2, 3), kLabSpace, &inGamut), (Quad{1, 2, 3, 0}));
    EXPECT_FALSE(inGamut);
    EXPECT_EQ(ColorRecord(kRGBSpace, 0, 0, 0).AsHvcColor(), PackColor(200, 0, 0));
    // Without a model HVC answers the zeroed value.
    ClearConversionContext();
    EXPECT_EQ(ColorRecord(kRGBSpace, 200, 100, 50).AsHvcColor(), 0u);
    EXPECT_EQ(ColorRecord(PackColor(23, 116, 60)).AsRgbColor(), 0u);
}

// With true, SameColor compares both records through their RGB forms, each snapped by its own
// WebOnly flag. A flagged (10, 200, 130) therefore equals an unflagged (0, 204, 153). With false
// the stored components differ, so they are not the same.
TEST_F(ColorRecordTest, SameColorViaRgbUsesEachRecordsFlag) {
    ColorRecord web(kRGBSpace, 10, 200, 130);
    web.SetWebOnly(true);
    const ColorRecord snapped(kRGBSpace, 0, 204, 153);
    EXPECT_TRUE(SameColor(web, snapped, true));
    EXPECT_FALSE(SameColor(web, snapped, false));
    // The web-safe test of the warnings.
    const ColorRecord plain(kRGBSpace, 10, 200, 130);
    // A colour off the web-safe grid differs from its kWebSafeRGB form, while an on-grid colour
    // equals it.
    EXPECT_FALSE(SameColor(plain, plain.InSpace(kWebSafeRGB), true));
    EXPECT_TRUE(SameColor(snapped, snapped.InSpace(kWebSafeRGB), true));
    // Records of different spaces compare by their RGB.
    const ColorRecord hsb = snapped.InSpace(kHSBSpace);
    EXPECT_EQ(hsb.Space(), kHSBSpace);
    EXPECT_TRUE(SameColor(hsb, hsb.InSpace(kRGBSpace), true));
}

// The hex text comes from the RGB form after snapping, so setting the flag changes it from 0AC882
// to 00CC99. (85, 255, 0), the HVC form of white in an earlier test, reads back as FFFFFF.
TEST_F(ColorRecordTest, HexTextShowsTheRgbForm) {
    ColorRecord r(kRGBSpace, 10, 200, 130);
    EXPECT_EQ(HexText(r), "0AC882");
    r.SetWebOnly(true);
    EXPECT_EQ(HexText(r), "00CC99");
    EXPECT_EQ(HexText(ColorRecord(PackColor(85, 255, 0))), "FFFFFF");
}

// AsRgb16 widens each byte by multiplying by 257, so 255 gives 65535 and 128 gives 32896.
// Components outside 0..255 are clamped first: 300 gives 65535 and -5 gives 0.
TEST_F(ColorRecordTest, PackedAndSixteenBitForms) {
    const ColorRecord r(kRGBSpace, 255, 128, 0);
    EXPECT_EQ(r.AsRgbColor(), PackColor(255, 128, 0));
    const BrRGBColor wide = r.AsRgb16();
    EXPECT_EQ(wide.red, 65535);
    EXPECT_EQ(wide.green, 128 * 257);
    EXPECT_EQ(wide.blue, 0);
    const BrRGBColor held = ColorRecord(kRGBSpace, 300, -5, 17).AsRgb16();
    EXPECT_EQ(held.red, 65535);
    EXPECT_EQ(held.green, 0);
    EXPECT_EQ(held.blue, 17 * 257);
}

} // namespace
