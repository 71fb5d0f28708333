// Every renotation chip inside sRGB, both ways: the notation gives the
// chip's colour (to the 8-bit level), and the chip's 8-bit colour gives the
// chip's notation. The worst chips are printed with the figures.
//
// Colour differences are CIEDE2000. Rounding a chip to 8 bits alone moves
// some dark, greyish chips by more than 0.5, so each chip's conversion is
// held to 0.5 before that rounding and to one level of the chip's own 8-bit
// colour after it, and the median after it to 0.2; a notation read from an
// 8-bit colour is held to 0.5 or that colour's own distance from the chip.
// For the same reason hue, value and chroma are compared from value 1 up:
// below it one 8-bit level moves the notation by more than their
// tolerances.
#include "ColourDifference.h"
#include "RenotationChips.h"

#include "munsell/MunsellConversion.h"
#include "munsell/MunsellText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

using namespace munsell;
using munsell_test::Chip;
using munsell_test::DeltaE2000;

struct Srgb8 {
    std::array<int, 3> level;
    Rgb Linear() const {
        const auto& levels = LinearLevels();
        return {levels[level[0]], levels[level[1]], levels[level[2]]};
    }
};

Srgb8 Rounded(const Rgb& encoded) {
    Srgb8 s;
    for (int i = 0; i < 3; ++i)
        s.level[i] = static_cast<int>(std::lround(std::clamp(encoded[i], 0.0, 1.0) * 255.0));
    return s;
}

Rgb Decoded(const Rgb& encoded) {
    return {DecodeSrgb(encoded[0]), DecodeSrgb(encoded[1]), DecodeSrgb(encoded[2])};
}

Rgb Encoded(const Rgb& linear) {
    return {EncodeSrgb(linear[0]), EncodeSrgb(linear[1]), EncodeSrgb(linear[2])};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double HueDistance(double a, double b) {
    const double d = std::abs(WrappedHue(a - b));
    return std::min(d, 100.0 - d);
}

struct InsideChip {
    Chip chip;
    Rgb linear; // the chip's own colour
};

std::vector<InsideChip> ChipsInsideSrgb() {
    std::vector<InsideChip> inside;
    for (const Chip& chip : munsell_test::ReadChips(BRINDEL_RENOTATION_DATA)) {
        if (chip.y <= 0.0) continue; // a few extrapolated chips near black: no colour at all
        const Rgb linear = LinearSrgbOf(chip.x, chip.y, chip.luminance);
        if (std::all_of(linear.begin(), linear.end(), [](double c) { return c >= 0 && c <= 1; }))
            inside.push_back({chip, linear});
    }
    return inside;
}

TEST(MunsellChips, ColourDifferenceMatchesPublishedPairs) {
    struct Pair {
        std::array<double, 3> a, b;
        double expected;
    };
    const std::array<Pair, 3> pairs = {{
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
    }};
    for (const Pair& p : pairs) EXPECT_NEAR(DeltaE2000(p.a, p.b), p.expected, 1e-4);
}

TEST(MunsellChips, EveryChipInsideSrgbGivesItsColourAndItsNotation) {
    const std::vector<InsideChip> chips = ChipsInsideSrgb();
    ASSERT_GT(chips.size(), 1000u);
    std::vector<double> toColour, toNotation;
    double worstColour = 0, worstHue = 0, worstValue = 0, worstChroma = 0, worstLow = 0;
    std::string atColour, atHue, atValue, atChroma, atLow;
    const auto worst = [](double d, double& w, std::string& at, const std::string& name) {
        if (d > w) w = d, at = name;
    };
    double worstExact = 0;
    std::string atExact;
    for (const InsideChip& c : chips) {
        const auto chipLab = LabOfLinearSrgb(c.linear);
        const Srgb8 chip8 = Rounded(Encoded(c.linear));
        const double floor = DeltaE2000(chipLab, LabOfLinearSrgb(chip8.Linear()));
        // Notation -> colour, as brindel prints it: the nearest 8-bit colour.
        const ColourOfNotation colour = ColourOf(c.chip.notation);
        EXPECT_FALSE(colour.beyondLimit) << c.chip.name;
        const Srgb8 colour8 = Rounded(colour.srgb);
        const double dColour = DeltaE2000(chipLab, LabOfLinearSrgb(colour8.Linear()));
        toColour.push_back(dColour);
        worst(dColour, worstColour, atColour, c.chip.name);
        worst(DeltaE2000(chipLab, LabOfLinearSrgb(Decoded(colour.srgb))), worstExact, atExact,
              c.chip.name);
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(std::abs(colour8.level[i] - chip8.level[i]), 1) << c.chip.name;

        // The chip's 8-bit colour -> notation.
        const MunsellColour m =
            MunsellOf(static_cast<uint8_t>(chip8.level[0]), static_cast<uint8_t>(chip8.level[1]),
                      static_cast<uint8_t>(chip8.level[2]));
        const double dValue = std::abs(m.value - c.chip.notation.value);
        worst(dValue, worstValue, atValue, c.chip.name);
        EXPECT_LE(dValue, 0.05) << c.chip.name << " read " << NotationText(m);
        if (c.chip.notation.chroma >= 4 && c.chip.notation.value >= 1) {
            const double dHue = HueDistance(m.hue, c.chip.notation.hue);
            const double dChroma = std::abs(m.chroma - c.chip.notation.chroma);
            worst(dHue, worstHue, atHue, c.chip.name);
            worst(dChroma, worstChroma, atChroma, c.chip.name);
            EXPECT_LE(dHue, 0.5) << c.chip.name << " read " << NotationText(m);
            EXPECT_LE(dChroma, 0.3) << c.chip.name << " read " << NotationText(m);
        } else {
            // Here the 8-bit colour cannot pin the hue: compare colours.
            const double d = DeltaE2000(chipLab, LabOfLinearSrgb(Decoded(ColourOf(m).srgb)));
            toNotation.push_back(d);
            worst(d, worstLow, atLow, c.chip.name);
            EXPECT_LE(d, std::max(0.5, floor + 0.02)) << c.chip.name << " read " << NotationText(m);
        }
    }
    EXPECT_LE(worstExact, 0.5);
    EXPECT_LE(Median(toColour), 0.2);
    std::printf("%zu chips inside sRGB\n"
                "notation -> colour: dE2000 before rounding worst %.3f (%s); 8-bit median %.3f, "
                "worst %.3f (%s)\n"
                "colour -> notation: worst hue %.3f (%s), value %.4f (%s), chroma %.3f (%s);\n"
                "  below chroma 4 or value 1: dE2000 median %.3f, worst %.3f (%s)\n",
                chips.size(), worstExact, atExact.c_str(), Median(toColour), worstColour,
                atColour.c_str(), worstHue, atHue.c_str(), worstValue, atValue.c_str(), worstChroma,
                atChroma.c_str(), Median(toNotation), worstLow, atLow.c_str());
}

} // namespace
