/*
 * Tests GeneratePalette and GeneratePaletteOver, which walk a lattice of HVC colours with step 255
 * / divisions and keep the candidates that a spec's test accepts. Results start with the neutral
 * axis in ascending value, then list in-gamut chromatic colours sorted by one of six axis orders.
 * Most tests pass AcceptAll so that the output shows the walk itself. They check it against
 * MaxChroma's gamut limits or against a lattice that Lattice builds independently. One HVC space
 * is created for the whole suite and shared by its tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"
#include "palette/PaletteContrast.h"
#include "palette/PaletteGenerator.h"

namespace {

// Matches the test signature and accepts every candidate, so the palette holds every lattice
// colour the walk reaches.
bool AcceptAll(HvcColor, double, double, HvcColor, HvcColor) { return true; }

int Hue(HvcColor c) { return ColorByte(c, 0); }
int Value(HvcColor c) { return ColorByte(c, 1); }
int Chroma(HvcColor c) { return ColorByte(c, 2); }

// The order's axes of an entry, outermost first.
std::tuple<int, int, int> Axes(HvcColor c, int order) {
    const int h = Hue(c), v = Value(c), k = Chroma(c);
    switch (order) {
    case HVC: return {h, v, k};
    case HCV: return {h, k, v};
    case CHV: return {k, h, v};
    case CVH: return {k, v, h};
    case VCH: return {v, k, h};
    // Any other order, VHC among them, sorts by value, then hue, then chroma.
    default: return {v, h, k};
    }
}

class PaletteGenerator : public ::testing::Test {
protected:
    // Created once for the suite. SetUp asserts it in every test, so a failed creation fails each
    // test instead of running with handle -1.
    static void SetUpTestSuite() { space = CreateHvcSpace(); }
    static void TearDownTestSuite() { ReleaseHvcSpace(space); }
    void SetUp() override { ASSERT_GE(space, 0); }

    // Both bases point at the fixture's base member, so the returned spec is usable only while the
    // fixture lives.
    Palette_Spec MakeTestSpec(double target, double tolerance, int divisions = 40,
                              Palette_Test test = MatchesContrast) {
        Palette_Spec paletteSpec;
        paletteSpec.divisions = divisions;
        paletteSpec.target = target;
        paletteSpec.tolerance = tolerance;
        paletteSpec.first = &base;
        paletteSpec.second = &base;
        paletteSpec.test = test;
        return paletteSpec;
    }

    // Every in-gamut lattice colour, neutral axis included.
    std::vector<HvcColor> Lattice(int step) const {
        std::vector<HvcColor> all;
        // The neutral axis is entered once, with hue 0, not once per hue. With step 6 that is
        // values 0, 6, .. 252, which is 43 colours.
        for (int v = 0; v <= 255; v += step) all.push_back(PackColor(0, v, 0));
        // Chroma starts at step so that neutrals are not repeated. A colour is kept when the
        // gamut's maximum chroma for its hue and value reaches it.
        for (int h = 0; h <= 255; h += step)
            for (int v = 0; v <= 255; v += step)
                for (int c = step; c <= 255; c += step)
                    if (MaxChroma(space, h, v) >= c) all.push_back(PackColor(h, v, c));
        return all;
    }

    static int32_t space;
    // A mid-value chromatic base, used as both comparison colours unless a test points the spec
    // elsewhere.
    HvcColor base = PackColor(30, 128, 60);
};
int32_t PaletteGenerator::space = -1;

} // namespace

TEST_F(PaletteGenerator, NeutralsLeadInAscendingValue) {
    for (int order = 0; order < 6; ++order) {
        SCOPED_TRACE(order);
        // 20 divisions give step 255 / 20 = 12, so values 0 to 252 make 22 neutrals.
        const auto palette = GeneratePalette(MakeTestSpec(0, 0, 20, AcceptAll), space, order);
        ASSERT_GT(palette.size(), 22u);
        for (int i = 0; i < 22; ++i)
            EXPECT_EQ(palette[i], PackColor(0, 12 * i, 0)) << i; // 0, 12, .. 252
        // Entry 22 is the first chromatic colour, so exactly 22 neutrals lead.
        EXPECT_NE(Chroma(palette[22]), 0);
    }
}

TEST_F(PaletteGenerator, EveryOrderIsSortedByItsAxesAndInGamut) {
    for (int order = 0; order < 6; ++order) {
        SCOPED_TRACE(order);
        // 40 divisions give step 6.
        const auto palette = GeneratePalette(MakeTestSpec(0, 0, 40, AcceptAll), space, order);
        const auto chromatic =
            std::find_if(palette.begin(), palette.end(), [](HvcColor c) { return Chroma(c) != 0; });
        for (auto it = chromatic; it != palette.end(); ++it) {
            ASSERT_NE(Chroma(*it), 0);
            ASSERT_LE(Chroma(*it), MaxChroma(space, Hue(*it), Value(*it)));
            // A sum of three non-negative remainders is 0 only when hue, value and chroma are all
            // multiples of 6.
            ASSERT_EQ(Hue(*it) % 6 + Value(*it) % 6 + Chroma(*it) % 6, 0);
            if (it != chromatic) {
                // Strictly increasing tuples prove both that the list is sorted and that it holds
                // no duplicate.
                ASSERT_LT(Axes(*(it - 1), order), Axes(*it, order));
            }
        }
    }
}

TEST_F(PaletteGenerator, RangeKeepsExactlyTheLatticeColoursWithinTheTolerance) {
    // The default 40 divisions make the generator's lattice match Lattice(6). Contrasts from 19.5
    // to 20.5 are accepted.
    const Palette_Spec paletteSpec = MakeTestSpec(20, 0.5);
    std::set<HvcColor> expected;
    for (HvcColor c : Lattice(6)) {
        const double contrast = HvcContrast(base, c);
        if (contrast >= 19.5 && contrast <= 20.5) expected.insert(c);
    }
    ASSERT_FALSE(expected.empty());
    // HCV is left out because it visits only the lowest run of values for each chroma, as the
    // tests below show.
    for (int order : {HVC, CHV, CVH, VCH, VHC}) {
        SCOPED_TRACE(order);
        const auto palette = GeneratePalette(paletteSpec, space, order);
        // Sizes are compared as well as sets, because a set would hide a repeated entry.
        EXPECT_EQ(palette.size(), expected.size()) << "an entry twice, or one missing";
        EXPECT_EQ(std::set<HvcColor>(palette.begin(), palette.end()), expected);
    }
}

TEST_F(PaletteGenerator, HcvVisitsOnlyTheLowestRunOfValuesForEachChroma) {
    // With every candidate accepted, each (hue, chroma) group of the list must
    // be the first unbroken run of lattice values that hold the chroma.
    const auto palette = GeneratePalette(MakeTestSpec(0, 0, 40, AcceptAll), space, HCV);
    int gaps = 0;
    for (int h = 0; h <= 255; h += 6) {
        for (int c = 6; c <= 255; c += 6) {
            std::vector<int> runStarts, expected;
            bool in = false;
            // runStarts gets each value where a run of holding values begins, and expected
            // collects values only while the first run lasts. For a chroma held at values 0..60
            // and 120..180, runStarts is {0, 120} and expected is 0..60.
            for (int v = 0; v <= 255; v += 6) {
                const bool holds = MaxChroma(space, h, v) >= c;
                if (holds && !in) runStarts.push_back(v);
                if (holds && runStarts.size() == 1) expected.push_back(v);
                in = holds;
            }
            // Counts the (hue, chroma) pairs whose values split into more than one run. The count
            // is reported but not asserted.
            gaps += runStarts.size() > 1;
            std::vector<int> got;
            for (HvcColor e : palette) {
                if (Chroma(e) == c && Hue(e) == h) got.push_back(Value(e));
            }
            ASSERT_EQ(got, expected) << "hue " << h << " chroma " << c;
        }
    }
    RecordProperty("gamut gaps at step 6", gaps);
}

TEST(PaletteGeneratorOver, HcvSkipsTheUpperValueRangeOfASplitGamut) {
    // A gamut that holds chroma 60 at values 0..60 and again at 120..180.
    const ChromaLimit split = [](int32_t, int32_t value) {
        // Hue is ignored, and every value outside both ranges has maximum chroma 0.
        return (value <= 60 || (value >= 120 && value <= 180)) ? 60.0f : 0.0f;
    };
    const HvcColor base = PackColor(0, 0, 0);
    Palette_Spec paletteSpec;
    paletteSpec.divisions = 20; // step 12
    paletteSpec.first = paletteSpec.second = &base;
    paletteSpec.test = AcceptAll;
    // No colour space is involved here; the gamut comes only from split.
    const auto hcv = GeneratePaletteOver(paletteSpec, split, HCV);
    const auto hvc = GeneratePaletteOver(paletteSpec, split, HVC);
    std::vector<int> values;
    for (HvcColor c : hcv) {
        if (Hue(c) == 0 && Chroma(c) == 12) values.push_back(Value(c));
    }
    // For hue 0 and chroma 12, only the lower run appears: 0 to 60 in steps of 12.
    EXPECT_EQ(values, (std::vector<int>{0, 12, 24, 36, 48, 60}));
    // The other orders visit both ranges: 6 + 6 values at 5 chromas on 22 hues.
    EXPECT_EQ(hvc.size() - 22, 22u * 12u * 5u);
    // HCV keeps the 6 lower values only: 22 * 6 * 5 = 660 chromatic entries after the 22 neutrals.
    EXPECT_EQ(hcv.size() - 22, 22u * 6u * 5u);
}

TEST_F(PaletteGenerator, AutoRangeRunsTheFourShellsInOrder) {
    // A negative target selects the automatic range. The result must equal the four single-target
    // palettes below, joined in order.
    const auto palette = GeneratePalette(MakeTestSpec(-1.0, 1.0), space, VHC);
    ASSERT_FALSE(palette.empty());
    constexpr std::array<double, 4> shells = {5, 10, 20, 40};
    size_t at = 0;
    for (double target : shells) {
        SCOPED_TRACE(target);
        const auto one = GeneratePalette(MakeTestSpec(target, 1.0), space, VHC);
        ASSERT_LE(at + one.size(), palette.size());
        // Each shell must appear as one contiguous block that starts where the previous one ended.
        EXPECT_TRUE(std::equal(one.begin(), one.end(), palette.begin() + static_cast<long>(at)));
        for (HvcColor c : one) EXPECT_NEAR(HvcContrast(base, c), target, 1.0);
        at += one.size();
    }
    // Nothing follows the last shell.
    EXPECT_EQ(at, palette.size());
}

TEST_F(PaletteGenerator, ProportionOneKeepsColoursEquallyFarFromBoth) {
    const HvcColor dark = PackColor(0, 40, 0), light = PackColor(128, 220, 60);
    // MatchesProportion with target 1.0 accepts colours whose contrasts to the two bases are about
    // equal.
    Palette_Spec paletteSpec = MakeTestSpec(1.0, 1.0, 40, MatchesProportion);
    paletteSpec.first = &dark;
    paletteSpec.second = &light;
    const auto palette = GeneratePalette(paletteSpec, space, HVC);
    ASSERT_FALSE(palette.empty());
    for (HvcColor c : palette) EXPECT_NEAR(HvcContrast(dark, c), HvcContrast(light, c), 1.0);
}

TEST_F(PaletteGenerator, EmptyResults) {
    // Nothing on the lattice is at contrast 0 from a colour off the lattice.
    const HvcColor offLattice = PackColor(0, 1, 0);
    Palette_Spec paletteSpec = MakeTestSpec(0, 0);
    paletteSpec.first = paletteSpec.second = &offLattice;
    EXPECT_TRUE(GeneratePalette(paletteSpec, space, HVC).empty());
    // Orders outside the six known ones give nothing.
    for (int order : {-1, 6, 1000})
        EXPECT_TRUE(GeneratePalette(MakeTestSpec(20, 0.5), space, order).empty());
    // 0 and -5 divisions give no step, and 256 gives 255 / 256 = 0 in integer division.
    for (int divisions : {0, -5, 256})
        EXPECT_TRUE(GeneratePalette(MakeTestSpec(20, 0.5, divisions), space, HVC).empty());
}

TEST_F(PaletteGenerator, AnUnknownSpaceGivesOnlyNeutrals) {
    // Handle 12345 was never created, so only the 22 neutral entries of 20 divisions remain and no
    // chromatic entry is added.
    const auto palette = GeneratePalette(MakeTestSpec(0, 0, 20, AcceptAll), 12345, HVC);
    EXPECT_EQ(palette.size(), 22u);
}
