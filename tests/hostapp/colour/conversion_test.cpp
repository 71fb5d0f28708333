#include "engine_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using C = std::array<int16_t, 4>;

int maxDifference(const C& a, const C& b, int channels = 3) {
    int worst = 0;
    for (int i = 0; i < channels; ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

// Delta E between two Lab byte triples.
double deltaE(const C& a, const C& b) {
    const double dL = (a[0] - b[0]) * 100.0 / 255.0;
    return std::sqrt(dL * dL + double(a[1] - b[1]) * (a[1] - b[1]) +
                     double(a[2] - b[2]) * (a[2] - b[2]));
}

class Conversion : public EngineTest {};

TEST_F(Conversion, KnownValues) {
    struct Case {
        const char* what;
        int16_t from, to;
        C in, expected;
        int tolerance;
    };
    const std::array<Case, 16> cases{{
        {"white to Lab", BR_SPACE_RGB, BR_SPACE_LAB, {255, 255, 255, 0}, {255, 128, 128, 0}, 0},
        {"black to Lab", BR_SPACE_RGB, BR_SPACE_LAB, {0, 0, 0, 0}, {0, 128, 128, 0}, 0},
        // sRGB 128 grey is L* 53.59; blue and red from the sRGB primaries adapted to D50.
        {"mid grey to Lab", BR_SPACE_RGB, BR_SPACE_LAB, {128, 128, 128, 0}, {137, 128, 128, 0}, 0},
        {"blue to Lab", BR_SPACE_RGB, BR_SPACE_LAB, {0, 0, 255, 0}, {75, 196, 16, 0}, 1},
        {"red to Lab", BR_SPACE_RGB, BR_SPACE_LAB, {255, 0, 0, 0}, {138, 209, 198, 0}, 1},
        {"Lab white to RGB", BR_SPACE_LAB, BR_SPACE_RGB, {255, 128, 128, 0}, {255, 255, 255, 0}, 0},
        {"red to HSB", BR_SPACE_RGB, BR_SPACE_HSB, {255, 0, 0, 0}, {0, 255, 255, 0}, 0},
        {"green to HSB", BR_SPACE_RGB, BR_SPACE_HSB, {0, 255, 0, 0}, {120, 255, 255, 0}, 0},
        {"dark blue to HSB", BR_SPACE_RGB, BR_SPACE_HSB, {0, 0, 128, 0}, {240, 255, 128, 0}, 0},
        {"magenta-ish to HSB", BR_SPACE_RGB, BR_SPACE_HSB, {255, 0, 128, 0}, {330, 255, 255, 0}, 0},
        {"grey to HSB", BR_SPACE_RGB, BR_SPACE_HSB, {90, 90, 90, 0}, {0, 0, 90, 0}, 0},
        {"HSB yellow to RGB", BR_SPACE_HSB, BR_SPACE_RGB, {60, 255, 255, 0}, {255, 255, 0, 0}, 0},
        {"HSB hue wraps", BR_SPACE_HSB, BR_SPACE_RGB, {420, 255, 255, 0}, {255, 255, 0, 0}, 0},
        {"white is no ink",
         BR_SPACE_RGB,
         BR_SPACE_CMYK,
         {255, 255, 255, 0},
         {255, 255, 255, 255},
         0},
        {"no ink is white",
         BR_SPACE_CMYK,
         BR_SPACE_RGB,
         {255, 255, 255, 255},
         {255, 255, 255, 0},
         0},
        {"same space keeps the values",
         BR_SPACE_CMYK,
         BR_SPACE_CMYK,
         {1, 2, 3, 4},
         {1, 2, 3, 4},
         0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BrColourServicesInfo info = convert(c.from, c.to, c.in);
        EXPECT_LE(maxDifference(components(info), c.expected, 4), c.tolerance)
            << components(info)[0] << ", " << components(info)[1] << ", " << components(info)[2]
            << ", " << components(info)[3];
    }
}

// With black-point compensation the darkest ink mix is Lab black, up to the
// rounding of CMYK bytes, which are 0.39 % of ink apart.
TEST_F(Conversion, BlackIsTheDarkestInkAndBack) {
    const BrColourServicesInfo cmyk = convert(BR_SPACE_RGB, BR_SPACE_CMYK, {0, 0, 0, 0});
    EXPECT_LT(cmyk.components[3], 64) << "black generation puts most of the black in K";
    const C lab = components(convert(BR_SPACE_CMYK, BR_SPACE_LAB, components(cmyk)));
    EXPECT_LE(deltaE(lab, {0, 128, 128, 0}), 2.0);
}

TEST_F(Conversion, GamutAgainstTheCmykProfile) {
    struct Case {
        const char* what;
        int16_t from;
        C in;
        bool inGamut;
    };
    const std::array<Case, 9> cases{{
        {"mid grey", BR_SPACE_RGB, {128, 128, 128, 0}, true},
        {"white", BR_SPACE_RGB, {255, 255, 255, 0}, true},
        {"black", BR_SPACE_RGB, {0, 0, 0, 0}, true},
        {"skin tone", BR_SPACE_RGB, {200, 150, 100, 0}, true},
        {"sRGB blue", BR_SPACE_RGB, {0, 0, 255, 0}, false},
        {"sRGB green", BR_SPACE_RGB, {0, 255, 0, 0}, false},
        {"HSB blue", BR_SPACE_HSB, {240, 255, 255, 0}, false},
        {"Lab neutral", BR_SPACE_LAB, {128, 128, 128, 0}, true},
        {"any ink mix", BR_SPACE_CMYK, {0, 0, 0, 0}, true},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The gamut belongs to the colour, whatever space it is asked in.
        for (int16_t to = BR_SPACE_RGB; to <= BR_SPACE_LAB; ++to) {
            SCOPED_TRACE(to);
            EXPECT_EQ(convert(c.from, to, c.in).inGamut, c.inGamut ? 1 : 0);
        }
    }
}

// Sweeps the RGB cube on a grid and brings every colour back to RGB.
class RoundTrip : public EngineTest {
protected:
    static int worstRgbRoundTrip(int16_t via, int step) {
        int worst = 0;
        for (int r = 0; r <= 255; r += step)
            for (int g = 0; g <= 255; g += step)
                for (int b = 0; b <= 255; b += step) {
                    const C rgb{int16_t(r), int16_t(g), int16_t(b), 0};
                    const BrColourServicesInfo there = convert(BR_SPACE_RGB, via, rgb);
                    const BrColourServicesInfo back = convert(via, BR_SPACE_RGB, components(there));
                    worst = std::max(worst, maxDifference(components(back), rgb));
                }
        return worst;
    }
};

// Whole degrees of hue are 4.25 levels apart on a saturated, bright colour;
// rounding to the nearest degree keeps every channel within two levels.
TEST_F(RoundTrip, RgbThroughHsbWithinTwoLevels) {
    EXPECT_LE(worstRgbRoundTrip(BR_SPACE_HSB, 5), 2);
}

// Lab bytes quantise L* to 0.39 and a*, b* to 1. Measured in RGB that step
// is large where sRGB is steep (a dark saturated blue's red channel moves up
// to 20 levels for one step of a*), so the trip is judged in Lab: a colour
// brought back to RGB converts to the same Lab bytes, give or take one.
TEST_F(RoundTrip, RgbThroughLabKeepsTheLabBytes) {
    int worst = 0;
    for (int r = 0; r <= 255; r += 10)
        for (int g = 0; g <= 255; g += 10)
            for (int b = 0; b <= 255; b += 10) {
                const C lab = components(
                    convert(BR_SPACE_RGB, BR_SPACE_LAB, {int16_t(r), int16_t(g), int16_t(b), 0}));
                const C rgb = components(convert(BR_SPACE_LAB, BR_SPACE_RGB, lab));
                worst = std::max(
                    worst,
                    maxDifference(components(convert(BR_SPACE_RGB, BR_SPACE_LAB, rgb)), lab));
            }
    EXPECT_LE(worst, 1);
}

// A printable colour sent to CMYK comes back within the gamut tolerance, plus
// up to about 1.5 for the CMYK and Lab bytes it passes through.
TEST_F(RoundTrip, PrintableColoursThroughCmyk) {
    double worst = 0;
    int printable = 0;
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                const C rgb{int16_t(r), int16_t(g), int16_t(b), 0};
                const BrColourServicesInfo cmyk = convert(BR_SPACE_RGB, BR_SPACE_CMYK, rgb);
                if (!cmyk.inGamut) continue;
                ++printable;
                const C lab = components(convert(BR_SPACE_RGB, BR_SPACE_LAB, rgb));
                const C back = components(convert(BR_SPACE_CMYK, BR_SPACE_LAB, components(cmyk)));
                worst = std::max(worst, deltaE(lab, back));
            }
    EXPECT_GT(printable, 1000);
    EXPECT_LE(worst, brhost::ColourEngine::kGamutTolerance + 1.5);
}

TEST_F(Conversion, OutOfScaleComponentsAreClamped) {
    const BrColourServicesInfo info = convert(BR_SPACE_RGB, BR_SPACE_LAB, {-5, 300, 32767, -32768});
    const BrColourServicesInfo same = convert(BR_SPACE_RGB, BR_SPACE_LAB, {0, 255, 255, 0});
    EXPECT_EQ(components(info), components(same));
}

} // namespace
