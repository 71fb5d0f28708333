// The notations brindel prints are COLOURs it reads back: every byte of
// every component survives its text, exactly where the picker's field shows
// whole units of a byte or brindel prints tenths, within one level where it
// shows whole percent.
#include "ColourForms.h"
#include "ColourText.h"
#include "TestColourTools.h"
#include "colour/HvcConversions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

struct Sweep {
    brindel::Notation notation;
    int32_t space;
    int component;
    int highest;   // the component's largest stored value
    int tolerance; // in stored units
};

TEST(ColourForms, EveryStoredValueSurvivesItsText) {
    brtest::TestColourTools();
    using brindel::Notation;
    const std::array<Sweep, 15> sweeps = {{
        {Notation::Rgb, kRGBSpace, 0, 255, 0},
        {Notation::Hex, kRGBSpace, 2, 255, 0},
        {Notation::Hsb, kHSBSpace, 0, 359, 0},
        {Notation::Hsb, kHSBSpace, 1, 255, 1},
        {Notation::Lab, kLabSpace, 0, 255, 1},
        {Notation::Lab, kLabSpace, 1, 255, 0},
        {Notation::Lab, kLabSpace, 2, 255, 0},
        {Notation::Cmyk, kCMYKSpace, 0, 255, 1},
        {Notation::Cmyk, kCMYKSpace, 3, 255, 1},
        {Notation::Hvc, kHVCSpace, 0, 255, 0},
        {Notation::Hvc, kHVCSpace, 1, 255, 0},
        {Notation::Hvc, kHVCSpace, 2, 255, 0},
        {Notation::HvcMunsell, kHVCSpace, 0, 255, 0},
        {Notation::HvcMunsell, kHVCSpace, 1, 255, 0},
        {Notation::HvcMunsell, kHVCSpace, 2, 255, 0},
    }};
    for (const Sweep& s : sweeps) {
        for (int v = 0; v <= s.highest; ++v) {
            // The other components sit mid-scale; a Munsell hue needs chroma.
            std::array<int16_t, 4> c = {100, 100, 100,
                                        s.space == kCMYKSpace ? int16_t(100) : int16_t(0)};
            c[s.component] = static_cast<int16_t>(v);
            const ColorRecord colour(s.space, c[0], c[1], c[2], c[3]);
            const std::string text = brindel::FormatColour(colour, s.notation);
            SCOPED_TRACE(text);
            std::string error;
            const auto back = brindel::ParseColour(text, &error);
            ASSERT_TRUE(back) << error;
            ASSERT_EQ(back->Space(), s.space);
            EXPECT_LE(std::abs(back->Component(s.component) - v), s.tolerance);
        }
    }
}

TEST(ColourForms, HvcMunsellIsWhatThePickersMunsellFieldsShow) {
    brtest::TestColourTools();
    struct Case {
        HvcColor hvc;
        const char* text;
    };
    const std::array<Case, 5> cases = {{
        {PackColor(23, 128, 100), "R  8.89 5.40/8.63"},
        {PackColor(64, 255, 255), "Y  5.00 10.75/22.00"},
        {PackColor(255, 0, 1), "RP  9.72 0.00/0.09"},
        {PackColor(38, 119, 121), "YR  4.72 5.02/10.44"},
        {PackColor(85, 128, 0), "GY  3.33 5.40/0.00"},
    }};
    for (const Case& c : cases) EXPECT_EQ(brindel::HvcMunsellText(c.hvc), c.text);
}

// hvc() prints a tenth of a percent where a whole one would read back as
// another byte: the picker's HVC for pure blue was refused as its own input.
TEST(ColourForms, HvcOfPureBlueReadsBackToTheSameBytes) {
    brtest::TestColourTools();
    const ColorRecord blue(kRGBSpace, 0, 0, 255);
    const std::string text = brindel::FormatColour(blue, brindel::Notation::Hvc);
    EXPECT_EQ(text, "hvc(281,36.5%,70.6%)");
    std::string error;
    const auto back = brindel::ParseColour(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->AsHvcColor(), blue.AsHvcColor());
    EXPECT_TRUE(brindel::FitToModel(*back).inModel);
}

// RGB keeps every level through each of its own notations and back.
TEST(ColourForms, RgbNotationsRoundTripEveryLevel) {
    brtest::TestColourTools();
    for (int v = 0; v < 256; ++v)
        for (brindel::Notation n : {brindel::Notation::Rgb, brindel::Notation::Hex}) {
            const ColorRecord colour(kRGBSpace, static_cast<int16_t>(v),
                                     static_cast<int16_t>(255 - v), static_cast<int16_t>(v / 2));
            std::string error;
            const auto back = brindel::ParseColour(brindel::FormatColour(colour, n), &error);
            ASSERT_TRUE(back) << error;
            EXPECT_TRUE(SameColor(*back, colour, false)) << brindel::FormatColour(colour, n);
        }
}

// An HVC colour beyond the model's chroma is taken at the largest chroma the
// model holds for its hue and value, as the picker's range warning offers.
TEST(ColourForms, OutOfModelHvcFitsToTheLargestChromaThere) {
    const int32_t handle = brtest::TestColourTools().HvcHandle();
    const ColorRecord wild(kHVCSpace, 23, 110, 255);
    const brindel::ModelFit fit = brindel::FitToModel(wild);
    EXPECT_FALSE(fit.inModel);
    ASSERT_TRUE(fit.nearest);
    EXPECT_EQ(fit.nearest->Component(2), static_cast<int16_t>(MaxChroma(handle, 23, 110)));
    RgbColor rgb = 0;
    EXPECT_TRUE(HvcToRgb(handle, fit.nearest->AsHvcColor(), &rgb));
    EXPECT_TRUE(brindel::FitToModel(*fit.nearest).inModel);
    EXPECT_TRUE(brindel::FitToModel(ColorRecord(kRGBSpace, 1, 2, 3)).inModel);
}

TEST(ColourForms, JsonHoldsEveryNotationAndTheGamutVerdict) {
    brtest::TestColourTools();
    const std::string json = brindel::ColourJson(ColorRecord(kRGBSpace, 255, 128, 0));
    for (const char* part :
         {"\"hex\":\"#FF8000\"", "\"rgb\":[255,128,0]", "\"hsb\":[30,100,100]", "\"lab\":[",
          "\"cmyk\":[", "\"cmykGamut\":false", "\"hvc\":[", "\"hvcMunsell\":\"Y  1.11 7.17/12.85\"",
          "\"munsell\":\"", "\"munsellExtrapolated\":false"})
        EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
}

} // namespace
