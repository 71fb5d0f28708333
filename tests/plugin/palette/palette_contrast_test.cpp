#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "palette/PaletteContrast.h"

namespace {
HvcColor Hvc(int h, int v, int c) { return PackColor(h, v, c); }
} // namespace

TEST(HvcContrast, KnownValues) {
    struct Case {
        HvcColor p, q;
        double expected;
    };
    const double half = 127 * 22.0 / 255.0; // chroma 127 on the 0..22 scale
    const std::array<Case, 7> cases = {{
        {Hvc(10, 100, 50), Hvc(10, 100, 50), 0.0},
        {Hvc(0, 0, 0), Hvc(0, 255, 0), 86.0},      // black against white
        {Hvc(0, 90, 0), Hvc(200, 90, 0), 0.0},     // neutrals: hue plays no part
        {Hvc(0, 90, 255), Hvc(255, 90, 255), 0.0}, // hue bytes 0 and 255 are one hue
        {Hvc(0, 90, 0), Hvc(0, 90, 255), 22.0},    // full chroma against grey
        // Half a turn at full chroma: dH 128 counts as 127, and w = b / 3 when a = b.
        {Hvc(0, 128, 255), Hvc(128, 128, 255), 22.0 / 3.0 * 127.0 / 25.5},
        // Unequal chromas: w = (3ab - b^2) / 6a with a = 22, b = 10.96; dH 51 is h = 2.
        {Hvc(0, 128, 255), Hvc(51, 128, 127),
         std::hypot((3 * 22.0 * half - half * half) / (6 * 22.0) * 2.0, 22.0 - half)},
    }};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(HvcContrast(cases[i].p, cases[i].q), cases[i].expected, 1e-9);
    }
}

TEST(HvcContrast, IsSymmetricAndZeroOnItself) {
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        const HvcColor p = rng() & 0xFFFFFF, q = rng() & 0xFFFFFF;
        ASSERT_EQ(HvcContrast(p, q), HvcContrast(q, p)) << std::hex << p << " " << q;
        ASSERT_EQ(HvcContrast(p, p), 0.0);
        ASSERT_GE(HvcContrast(p, q), 0.0);
    }
}

TEST(HvcContrast, HueWrapsAroundAt255) {
    // A hue difference d and 255 - d are the same distance round the circle.
    for (int d = 0; d <= 255; ++d) {
        SCOPED_TRACE(d);
        EXPECT_DOUBLE_EQ(HvcContrast(Hvc(0, 100, 120), Hvc(d, 100, 120)),
                         HvcContrast(Hvc(0, 100, 120), Hvc(255 - d, 100, 120)));
    }
}

TEST(MatchesContrast, BoundsAreInclusive) {
    const HvcColor black = Hvc(0, 0, 0), white = Hvc(0, 255, 0); // contrast exactly 86
    EXPECT_TRUE(MatchesContrast(white, 86.5, 0.5, black, black));
    EXPECT_TRUE(MatchesContrast(white, 85.5, 0.5, black, black));
    EXPECT_FALSE(MatchesContrast(white, 86.5, 0.4999, black, black));
    // The second colour plays no part in the contrast test.
    EXPECT_TRUE(MatchesContrast(white, 86.0, 0.0, black, white));
}

TEST(MatchesProportion, ComparesTheTwoContrasts) {
    // Grey of value 85 between black and white: contrasts 28.67 and 57.33.
    const HvcColor black = Hvc(0, 0, 0), white = Hvc(0, 255, 0), grey = Hvc(0, 85, 0);
    EXPECT_TRUE(MatchesProportion(grey, 0.5, 1e-9, black, white));  // twice as far from white
    EXPECT_FALSE(MatchesProportion(grey, 1.0, 28.6, black, white)); // |57.33 - 28.67| = 28.67
    EXPECT_TRUE(MatchesProportion(grey, 1.0, 28.7, black, white));
    EXPECT_TRUE(
        MatchesProportion(grey, 2.0, 1e-9, white, black)); // the roles swap with the colours
}
