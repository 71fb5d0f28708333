// The one rule for the three warnings, over the real host colour services
// and HVC model: colour in, each warning's verdict and offered colour out.
#include "RealColourTest.h"

#include "colour/ColorWarnings.h"
#include "colour/HvcConversions.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using ColorWarnings = RealColourTest<>;

// Reads a record's RGB form, ignoring the gamut flag and the fourth component. The zeroed buffer
// makes any unwritten component read 0.
std::array<int16_t, 3> Rgb(const ColorRecord& r) {
    int16_t c[4] = {};
    r.ConvertTo(kRGBSpace, c, nullptr);
    return {c[0], c[1], c[2]};
}

// The warning shows only when the RGB is off the web-safe grid and the record is not snapping
// itself. Either way the offer is the snapped RGB, e.g. (10, 20, 30) offers (0, 0, 51). HSB pure
// red is already on the grid. Each case is copied, so SetWebOnly changes only the copy; the trace
// reads the RGB before the flag is set.
TEST_F(ColorWarnings, WebSafeOffersTheSnappedColourAndNeverWarnsWhileSnapping) {
    struct Case {
        ColorRecord colour;
        bool webOnly;
        bool shown;
        std::array<int16_t, 3> offered;
    };
    const std::array<Case, 4> cases{{
        {ColorRecord(kRGBSpace, 10, 20, 30), false, true, {0, 0, 51}},
        {ColorRecord(kRGBSpace, 0, 51, 102), false, false, {0, 51, 102}},
        {ColorRecord(kRGBSpace, 10, 20, 30), true, false, {0, 0, 51}},
        {ColorRecord(kHSBSpace, 0, 255, 255), false, false, {255, 0, 0}},
    }};
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << Rgb(c.colour)[0] << " web-only " << c.webOnly);
        c.colour.SetWebOnly(c.webOnly);
        const ColorWarning w = WebSafeWarning(c.colour);
        EXPECT_EQ(w.shown, c.shown);
        EXPECT_EQ(Rgb(w.offered), c.offered);
    }
}

// The offer for out-of-gamut blue is a CMYK record. Checking that offer again must show no
// warning, so it lies inside the profile's gamut.
TEST_F(ColorWarnings, GamutOffersTheInGamutColourOfTheProfile) {
    const std::optional<ColorWarning> blue = GamutWarning(ColorRecord(kRGBSpace, 0, 0, 255));
    ASSERT_TRUE(blue.has_value());
    EXPECT_TRUE(blue->shown);
    EXPECT_EQ(blue->offered.Space(), kCMYKSpace);
    const std::optional<ColorWarning> offered = GamutWarning(blue->offered);
    ASSERT_TRUE(offered.has_value());
    EXPECT_FALSE(offered->shown) << "the offered colour lies inside";
    const std::optional<ColorWarning> grey = GamutWarning(ColorRecord(kRGBSpace, 128, 128, 128));
    ASSERT_TRUE(grey.has_value());
    EXPECT_FALSE(grey->shown);
}

// Colours reached from RGB are inside the model and are offered back unchanged. For an HVC colour
// past the model's chroma, the offer keeps hue and value and takes MaxChroma for them. The model
// must then be able to convert that offer to RGB.
TEST_F(ColorWarnings, HvcRangeOffersTheStrongestChromaAtTheSameHueAndValue) {
    const int32_t hvc = colour->HvcHandle();
    for (const ColorRecord& inside :
         {ColorRecord(kRGBSpace, 128, 128, 128), ColorRecord(kRGBSpace, 200, 100, 50)}) {
        const ColorWarning w = HvcRangeWarning(inside, hvc);
        EXPECT_FALSE(w.shown);
        EXPECT_EQ(w.offered.AsHvcColor(), inside.AsHvcColor());
    }
    // An HVC colour far past the model's chroma at its hue and value.
    const ColorRecord beyond(kHVCSpace, 100, 128, 255);
    const ColorWarning w = HvcRangeWarning(beyond, hvc);
    ASSERT_TRUE(w.shown);
    EXPECT_EQ(w.offered.Component(0), 100);
    EXPECT_EQ(w.offered.Component(1), 128);
    EXPECT_EQ(w.offered.Component(2), static_cast<int16_t>(MaxChroma(hvc, 100, 128)));
    RgbColor rgb = 0;
    EXPECT_TRUE(HvcToRgb(hvc, w.offered.AsHvcColor(), &rgb)) << "the model holds the offer";
}

// A swatch takes the offer only while its warning shows, and says whether
// what it shows changed.
TEST_F(ColorWarnings, TheSwatchFollowsTheOfferWhileShown) {
    // UpdateWarningSwatch returns true only when the swatch's RGB changes. The first shown offer
    // changes it; the same colour again does not. A hidden warning leaves the swatch at (0, 0,
    // 51).
    ColorRecord swatch;
    ColorWarning w{true, ColorRecord(kRGBSpace, 0, 0, 51)};
    EXPECT_TRUE(UpdateWarningSwatch(swatch, w));
    EXPECT_FALSE(UpdateWarningSwatch(swatch, w)) << "the same colour again";
    // This HSB record is expected to give the same RGB as the swatch, (0, 0, 51), so no change is
    // reported.
    const ColorWarning sameAsHsb{true, ColorRecord(kHSBSpace, 240, 255, 51)};
    EXPECT_FALSE(UpdateWarningSwatch(swatch, sameAsHsb)) << "compared as RGB";
    const ColorWarning hidden{false, ColorRecord(kRGBSpace, 255, 0, 0)};
    EXPECT_FALSE(UpdateWarningSwatch(swatch, hidden));
    EXPECT_EQ(Rgb(swatch), (std::array<int16_t, 3>{0, 0, 51}));
}

} // namespace
