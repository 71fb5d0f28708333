/*
 * Checks MakePaletteSpec in two ways. The depth setting maps to a division count, with the step
 * taken as 255 / divisions. Each mode sets the spec's target, tolerance, test function and color
 * pointers.
 */
#include <gtest/gtest.h>

#include <array>

#include "palette/PaletteContrast.h"
#include "palette/PaletteSpec.h"

TEST(MakePaletteSpec, DepthGivesDivisionsAndStep) {
    struct Case {
        int depth, divisions, step;
    };
    // The step is integer division: depth 0 gives 20 divisions and 255/20 = 12, depth 45 gives 29
    // and 8, depth 100 gives 40 and 6.
    const std::array<Case, 14> cases = {{
        {0, 20, 12}, {9, 21, 12}, {10, 22, 11}, {19, 23, 11}, {20, 24, 10}, {29, 25, 10},
        {30, 26, 9}, {44, 28, 9}, {45, 29, 8}, {59, 31, 8}, {60, 32, 7}, {84, 36, 7},
        {85, 37, 6}, {100, 40, 6},
    }};
    const HvcColor base = PackColor(0, 128, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        Palette_Settings settings;
        settings.depth = c.depth;
        const Palette_Spec spec = MakePaletteSpec(settings, base, base);
        EXPECT_EQ(spec.divisions, c.divisions);
        EXPECT_EQ(255 / spec.divisions, c.step);
    }
}

TEST(MakePaletteSpec, EachModeSetsTargetToleranceAndTest) {
    const HvcColor a = PackColor(10, 100, 50), b = PackColor(200, 30, 90);
    Palette_Settings settings;
    settings.contrast = 33;
    settings.accuracy = 2.5;
    settings.proportion = 3.0;

    settings.mode = Range;
    Palette_Spec spec = MakePaletteSpec(settings, a, a);
    // Range takes contrast as the target and accuracy as the tolerance, with MatchesContrast.
    // first holds the address of the color passed in, not a copy.
    EXPECT_EQ(spec.target, 33.0);
    EXPECT_EQ(spec.tolerance, 2.5);
    EXPECT_EQ(spec.test, &MatchesContrast);
    EXPECT_EQ(spec.first, &a);

    settings.mode = AutoRange;
    spec = MakePaletteSpec(settings, a, a);
    // AutoRange sets a negative target and a tolerance of 1 whatever accuracy says.
    EXPECT_LT(spec.target, 0.0);
    EXPECT_EQ(spec.tolerance, 1.0);
    EXPECT_EQ(spec.test, &MatchesContrast);

    settings.mode = Proportional;
    spec = MakePaletteSpec(settings, a, b);
    // Proportional takes proportion as the target, tests with MatchesProportion, and points first
    // and second at the two colors given.
    EXPECT_EQ(spec.target, 3.0);
    EXPECT_EQ(spec.tolerance, 2.5);
    EXPECT_EQ(spec.test, &MatchesProportion);
    EXPECT_EQ(spec.first, &a);
    EXPECT_EQ(spec.second, &b);
}
