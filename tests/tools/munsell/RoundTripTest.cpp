// sRGB -> printed notation -> sRGB, the neutral axis, and the limits of
// the real colours.
#include "munsell/MunsellConversion.h"
#include "munsell/MunsellText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

using namespace munsell;

int Level(double encoded) {
    return static_cast<int>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255.0));
}

TEST(MunsellRoundTrip, RandomColoursComeBackFromTheirPrintedNotation) {
    constexpr int kColours = 100000;
    std::mt19937 random(22);
    int same = 0, oneOff = 0;
    for (int i = 0; i < kColours; ++i) {
        const uint32_t rgb = random() & 0xFFFFFF;
        const std::array<int, 3> level = {int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
        const std::string text =
            NotationText(MunsellOf(uint8_t(level[0]), uint8_t(level[1]), uint8_t(level[2])));
        std::string error;
        const auto notation = ParseNotation(text, &error);
        ASSERT_TRUE(notation) << text << ": " << error;
        const ColourOfNotation back = ColourOf(*notation);
        ASSERT_FALSE(back.beyondLimit) << text; // every sRGB colour is a real one
        int off = 0;
        for (int c = 0; c < 3; ++c) off = std::max(off, std::abs(Level(back.srgb[c]) - level[c]));
        ASSERT_LE(off, 1) << text;
        (off == 0 ? same : oneOff)++;
    }
    std::printf("round trip: %d of %d the same 8-bit colour, %d one level off\n", same, kColours,
                oneOff);
    EXPECT_GE(same, kColours * 999 / 1000);
}

// A grey has no hue: it is printed as a neutral and comes back as itself.
TEST(MunsellRoundTrip, EveryGreyIsANeutral) {
    for (int g = 0; g < 256; ++g) {
        const MunsellColour m = MunsellOf(uint8_t(g), uint8_t(g), uint8_t(g));
        EXPECT_EQ(m.chroma, 0.0) << g;
        const std::string text = NotationText(m);
        EXPECT_TRUE(text.starts_with("N ") && text.ends_with("/")) << text;
        std::string error;
        const ColourOfNotation back = ColourOf(*ParseNotation(text, &error));
        for (double c : back.srgb) EXPECT_EQ(Level(c), g) << text;
    }
}

// Near the neutral axis the hue carries no weight: a whisper of chroma at
// any hue is the grey, and a colour one level off grey reads as a small
// chroma, never a jump.
TEST(MunsellRoundTrip, VeryLowChromaStaysAtTheGreyWhateverTheHue) {
    for (double value : {0.5, 2.0, 5.25, 9.5}) {
        const Rgb grey = ColourOf({0.0, value, 0.0}).srgb;
        for (double hue = 0.0; hue < 100.0; hue += 0.5) {
            const Rgb faint = ColourOf({hue, value, 0.001}).srgb;
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(faint[c], grey[c], 1e-4) << hue << " " << value;
        }
    }
    for (int g = 1; g < 255; g += 7)
        for (const std::array<int, 3>& d : {std::array{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}) {
            const MunsellColour m =
                MunsellOf(uint8_t(g + d[0]), uint8_t(g + d[1]), uint8_t(g + d[2]));
            EXPECT_LT(m.chroma, 0.6) << g;
        }
}

TEST(MunsellRoundTrip, ChromaBeyondTheDataIsExtrapolatedUpToTheMacAdamLimit) {
    struct Case {
        MunsellColour colour;
        bool extrapolated;
        bool beyondLimit;
        double limit;
    };
    const std::array<Case, 6> cases = {{
        // 5R at value 5: the data end at chroma 28.
        {{5.0, 5.0, 28.0}, false, false, 28.0},
        {{5.0, 5.0, 28.01}, true, true, 28.0},
        // Between 10R (data to 20) and 2.5YR (16) at value 3: the limit is
        // interpolated, 2.5YR's line continued.
        {{11.25, 3.0, 18.0}, true, false, 18.0},
        {{11.25, 3.0, 18.5}, true, true, 18.0},
        // Between values 5 and 6 at 5R (data to 28 and 24).
        {{5.0, 5.5, 20.0}, false, false, -1},
        {{5.0, 0.1, 2.0}, false, false, -1}, // below the lowest row
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(NotationText(c.colour));
        const ColourOfNotation at = ColourOf(c.colour);
        EXPECT_EQ(at.extrapolated, c.extrapolated);
        EXPECT_EQ(at.beyondLimit, c.beyondLimit);
        if (c.limit > 0) {
            EXPECT_NEAR(at.chromaLimit, c.limit, 1e-9);
        }
    }
}

TEST(MunsellRoundTrip, OutsideSrgbTheChromaShrinksToTheGamut) {
    const MunsellColour wide{5.0, 5.0, 26.0};
    ASSERT_FALSE(ColourOf(wide).InSrgb());
    const MunsellColour inside = IntoSrgb(wide);
    EXPECT_EQ(inside.hue, wide.hue);
    EXPECT_EQ(inside.value, wide.value);
    EXPECT_TRUE(ColourOf(inside).InSrgb());
    EXPECT_FALSE(ColourOf({inside.hue, inside.value, inside.chroma + 0.01}).InSrgb());
    const MunsellColour already{5.0, 5.0, 10.0};
    EXPECT_EQ(IntoSrgb(already).chroma, 10.0);
}

} // namespace
