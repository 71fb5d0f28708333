/*
 * Tests MakePaletteSpec, which builds a generator spec from the panel's settings and two base
 * colours. The depth sets the lattice's divisions, and the mode sets the target, the tolerance and
 * the acceptance test.
 */
#include <gtest/gtest.h>

#include <array>

#include "palette/PaletteContrast.h"
#include "palette/PaletteSpec.h"

TEST(MakePaletteSpec, DepthGivesDivisionsAndStep) {
    struct Case {
        int depth, divisions, step;
    };
    // The rows fit divisions = 20 + depth / 5 in integer division. For example, depth 44 gives 20
    // + 8 = 28, whose step is 255 / 28 = 9.
    const std::array<Case, 14> cases = {{
        {0, 20, 12},
        {9, 21, 12},
        {10, 22, 11},
        {19, 23, 11},
        {20, 24, 10},
        {29, 25, 10},
        {30, 26, 9},
        {44, 28, 9},
        {45, 29, 8},
        {59, 31, 8},
        {60, 32, 7},
        {84, 36, 7},
        {85, 37, 6},
        {100, 40, 6},
    }};
    const HvcColor base = PackColor(0, 128, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        Palette_Settings settings;
        settings.depth = c.depth;
        const Palette_Spec paletteSpec = MakePaletteSpec(settings, base, base);
        EXPECT_EQ(paletteSpec.divisions, c.divisions);
        EXPECT_EQ(255 / paletteSpec.divisions, c.step);
    }
}

TEST(MakePaletteSpec, EachModeSetsTargetToleranceAndTest) {
    const HvcColor a = PackColor(10, 100, 50), b = PackColor(200, 30, 90);
    Palette_Settings settings;
    settings.contrast = 33;
    settings.accuracy = 2.5;
    settings.proportion = 3.0;

    settings.mode = Range;
    Palette_Spec paletteSpec = MakePaletteSpec(settings, a, a);
    EXPECT_EQ(paletteSpec.target, 33.0);
    EXPECT_EQ(paletteSpec.tolerance, 2.5);
    EXPECT_EQ(paletteSpec.test, &MatchesContrast);
    // The spec keeps the address of the caller's colour, so that colour must outlive the spec.
    EXPECT_EQ(paletteSpec.first, &a);

    settings.mode = AutoRange;
    paletteSpec = MakePaletteSpec(settings, a, a);
    // Automatic range: the target only has to be negative, and the tolerance is 1.0 whatever the
    // accuracy.
    EXPECT_LT(paletteSpec.target, 0.0);
    EXPECT_EQ(paletteSpec.tolerance, 1.0);
    EXPECT_EQ(paletteSpec.test, &MatchesContrast);

    settings.mode = Proportional;
    paletteSpec = MakePaletteSpec(settings, a, b);
    // Proportional: the proportion becomes the target, and the accuracy stays the tolerance.
    EXPECT_EQ(paletteSpec.target, 3.0);
    EXPECT_EQ(paletteSpec.tolerance, 2.5);
    EXPECT_EQ(paletteSpec.test, &MatchesProportion);
    EXPECT_EQ(paletteSpec.first, &a);
    EXPECT_EQ(paletteSpec.second, &b);
}
