// Munsell notation as text: what is printed, and what is read.
#include "munsell/MunsellText.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace munsell;

TEST(MunsellText, PrintsThreeDecimalsWithoutTrailingZeros) {
    struct Case {
        MunsellColour colour;
        const char* text;
    };
    // Hue runs 0..100 with ten steps per family, R first, so 15 is 5YR and 12.2549 is 2.255YR.
    // Each number is rounded to three decimals with trailing zeros dropped, and a rounded chroma
    // of 0 prints as a neutral.
    const std::array<Case, 8> cases = {{
        {{15.0, 5.0, 10.0}, "5YR 5/10"},
        {{12.2549, 4.3004, 8.0936}, "2.255YR 4.3/8.094"},
        {{10.0, 5.0, 2.0}, "10R 5/2"},     // not 0YR
        {{0.0, 5.0, 2.0}, "10RP 5/2"},     // hue 0 is 10RP
        {{99.9999, 5.0, 2.0}, "10RP 5/2"}, // rounds onto the seam
        {{0.0005, 5.0, 2.0}, "0.001R 5/2"},
        {{40.0, 5.25, 0.0004}, "N 5.25/"}, // chroma that rounds to 0 is a neutral
        {{0.0, 0.0, 0.0}, "N 0/"},
    }};
    for (const Case& c : cases) EXPECT_EQ(NotationText(c.colour), c.text);
}

TEST(MunsellText, ReadsTheUsualForms) {
    struct Case {
        const char* text;
        MunsellColour colour;
    };
    // Reading ignores case and surrounding spaces. It accepts a neutral with no space, with no
    // slash, or with an explicit 0 chroma. 2.5GY is 30 + 2.5 = 32.5, 10RP and 0R both land on hue
    // 0, and 10R stays 10.
    const std::array<Case, 8> cases = {{
        {"5YR 5/10", {15.0, 5.0, 10.0}},
        {"  2.5 gy 8.25/4.5 ", {32.5, 8.25, 4.5}},
        {"10RP 3/6", {0.0, 3.0, 6.0}},
        {"0R 3/6", {0.0, 3.0, 6.0}},
        {"10R 3/6", {10.0, 3.0, 6.0}},
        {"N 5.25/", {0.0, 5.25, 0.0}},
        {"n5/0", {0.0, 5.0, 0.0}},
        {"N 9", {0.0, 9.0, 0.0}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto colour = ParseNotation(c.text, &error);
        // A failed read ends the whole test here, so the dereferences below never see an empty
        // result.
        ASSERT_TRUE(colour) << error;
        EXPECT_DOUBLE_EQ(colour->hue, c.colour.hue);
        EXPECT_DOUBLE_EQ(colour->value, c.colour.value);
        EXPECT_DOUBLE_EQ(colour->chroma, c.colour.chroma);
    }
}

TEST(MunsellText, RefusesMistakesNamingThem) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each mistake must be refused with a message containing the given phrase; the rest of its
    // wording is free.
    const std::array<Case, 9> cases = {{
        {"5YR 5", "a hue, a value and a chroma"},
        {"YR 5/2", "not a step and a family"},
        {"5XX 5/2", "not a step and a family"},
        {"12R 5/2", "hue step \"12\" is not a number in 0..10"},
        {"5R 10.5/2", "Munsell value 10.5 is outside 0..10"},
        {"5R x/2", "Munsell value \"x\" is not a number"},
        {"5R 5/", "Munsell chroma is missing"},
        {"5R 5/-2", "Munsell chroma -2 is negative"},
        {"N 5/1", "a neutral (N) has no chroma"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ParseNotation(c.text, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
