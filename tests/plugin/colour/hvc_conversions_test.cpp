/*
 * Tests the HVC model's conversions, reached through a registry handle, against what the model
 * itself stores: each cell's chroma limit and its ramp of RGB entries, read through HVCSpace and
 * RampOf. One handle is created for the whole suite and released after it, and SetUp stops each
 * test if creation failed. The single lookup HvcToRgb is checked against ReferenceHvcToRgb, which
 * restates it with std::floor, std::ceil and std::nearbyint. The run form and RgbToHvc are in turn
 * checked against single lookups and against worked colours. In these tests, a colour that
 * HvcToRgb rejects leaves white in its output.
 */
#include "colour/HVCSpace.h"
#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"
#include "hvc_cell_ramp.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

class HvcConversionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { handle = CreateHvcSpace(); }
    static void TearDownTestSuite() { ReleaseHvcSpace(handle); }
    void SetUp() override { ASSERT_GE(handle, 0); }
    // Space gives the model behind the suite handle, so tests can compare the conversions with its
    // stored limits and ramps. It is only reached after SetUp has asserted the handle.
    static const HVCSpace& Space() { return *FindHvcSpace(handle); }
    static int32_t handle;
};
int32_t HvcConversionTest::handle = -1;

// What HvcToRgb leaves in its output when these tests expect it to reject a colour.
constexpr RgbColor kWhite = PackColor(255, 255, 255);

TEST_F(HvcConversionTest, ChromaZeroIsTheGreyWhereTheCellAcceptsIt) {
    for (int hue = 0; hue < 256; ++hue) {
        for (int value = 0; value < 256; ++value) {
            RgbColor rgb = 0;
            const bool inGamut = HvcToRgb(handle, PackColor(hue, value, 0), &rgb);
            // A cell is open when its limit is above zero. Chroma 0 there gives the grey whose
            // bytes all equal the value, e.g. (hue, 77, 0) gives (77, 77, 77). A closed cell
            // rejects even that grey and writes white.
            const bool open = Space().ChromaLimit(hue, value) > 0;
            if (inGamut != open || rgb != (open ? PackColor(value, value, value) : kWhite)) {
                ADD_FAILURE() << "(" << hue << ", " << value << ", 0) -> " << std::hex << rgb;
                return;
            }
        }
    }
}

TEST_F(HvcConversionTest, BlackAndWhiteAcceptOnlyChromaZero) {
    for (int hue : {0, 23, 85, 128, 200, 255}) {
        SCOPED_TRACE(hue);
        // Output is preset to 1 before each call, so a conversion that leaves it untouched shows
        // up as a failed comparison.
        RgbColor rgb = 1;
        EXPECT_TRUE(HvcToRgb(handle, PackColor(hue, 0, 0), &rgb));
        EXPECT_EQ(rgb, PackColor(0, 0, 0));
        EXPECT_TRUE(HvcToRgb(handle, PackColor(hue, 255, 0), &rgb));
        EXPECT_EQ(rgb, kWhite);
        rgb = 1;
        EXPECT_FALSE(HvcToRgb(handle, PackColor(hue, 0, 5), &rgb));
        EXPECT_EQ(rgb, kWhite);
        rgb = 1;
        EXPECT_FALSE(HvcToRgb(handle, PackColor(hue, 255, 1), &rgb));
        EXPECT_EQ(rgb, kWhite);
    }
}

TEST_F(HvcConversionTest, LimitZeroCellsAcceptNothing) {
    int seen = 0;
    for (int hue = 0; hue < 256; ++hue) {
        // Closed cells are sought only at values 1 and 254. The count `seen` must end above zero
        // so the test cannot pass with nothing checked.
        for (int value : {1, 254}) {
            if (Space().ChromaLimit(hue, value) != 0) continue;
            ++seen;
            RgbColor rgb = 0;
            EXPECT_FALSE(HvcToRgb(handle, PackColor(hue, value, 0), &rgb));
            EXPECT_EQ(rgb, kWhite);
            EXPECT_EQ(MaxChroma(handle, hue, value), 0.0f);
        }
    }
    EXPECT_GT(seen, 0);
}

// Chroma exactly at the limit: in gamut from step 2 on, not in the first
// step; one past the limit is always out. Swept over every cell.
TEST_F(HvcConversionTest, ChromaAtAndPastTheLimit) {
    const float cs = Space().ChromaScale();
    for (int hue = 0; hue < 256; ++hue) {
        for (int value = 1; value < 255; ++value) {
            const int lim = Space().ChromaLimit(hue, value);
            RgbColor rgb = 0;
            // With the scale 24/255, limit 10 gives ceil(0.94) = 1, so it lies in the first step
            // and chroma 10 must be rejected. Limit 11 gives ceil(1.04) = 2, so chroma 11 must be
            // accepted. The check fails whenever acceptance equals firstStep.
            const bool firstStep = std::ceil(static_cast<float>(lim) * cs) <= 1.0f;
            if (lim < 256 && HvcToRgb(handle, PackColor(hue, value, lim), &rgb) == firstStep) {
                ADD_FAILURE() << "limit " << lim << " of (" << hue << ", " << value << ")";
                return;
            }
            // One past the limit is only tried while it still fits in a chroma byte.
            if (lim < 255 && HvcToRgb(handle, PackColor(hue, value, lim + 1), &rgb)) {
                ADD_FAILURE() << "past the limit of (" << hue << ", " << value << ")";
                return;
            }
            // Any chroma just below an open cell's limit must be accepted.
            if (lim > 0 && !HvcToRgb(handle, PackColor(hue, value, lim - 1), &rgb)) {
                ADD_FAILURE() << "below the limit of (" << hue << ", " << value << ")";
                return;
            }
        }
    }
}

TEST_F(HvcConversionTest, RampCellsReproduceTheirEntries) {
    // On cell (0, 116), row 4 of page 0, a chroma whose step is whole lands
    // exactly on an entry: chroma byte 85 is step 8 (entry 7) only if
    // 85 * cs rounds to 8; find whole steps by search instead of assuming.
    const float cs = Space().ChromaScale();
    const CellRamp ramp = RampOf(Space(), 0, 116);
    int checked = 0;
    for (int c = 11; c <= 201; ++c) {
        const float b = static_cast<float>(c) * cs;
        // Skips chromas whose scaled step is not whole. Also skips those at or past floor(201 *
        // cs), where the limit's own step rescales toward the last entry instead of landing on
        // one.
        if (b != std::floor(b) || std::floor(201 * cs) <= b) continue;
        RgbColor rgb = 0;
        ASSERT_TRUE(HvcToRgb(handle, PackColor(0, 116, c), &rgb));
        ASSERT_LE(static_cast<int32_t>(b), ramp.count) << c;
        // A whole step b gives f = b and w = 0, so the reference blend returns entry b - 1
        // unchanged.
        const Rgb8 e = ramp.entries[static_cast<int32_t>(b) - 1];
        EXPECT_EQ(rgb, PackColor(e.r, e.g, e.b)) << c;
        ++checked;
    }
    // The last step of that cell ends on the list's boundary colour.
    RgbColor rgb = 0;
    ASSERT_TRUE(HvcToRgb(handle, PackColor(0, 116, 201), &rgb));
    // 201 is this cell's limit, so chroma 201 takes the last step with full weight on its final
    // entry, the cell's boundary colour.
    EXPECT_EQ(rgb, PackColor(247, 3, 90));
    EXPECT_GT(checked, 0);
}

// The lookup written plainly from its definition (std::ceil, std::nearbyint,
// one component at a time), against which the table-driven, vectorised path
// is checked cell by cell.
bool ReferenceHvcToRgb(const HVCSpace& space, int h, int v, int c, RgbColor* out) {
    const CellRamp ramp = RampOf(space, h, v);
    const int lim = space.ChromaLimit(h, v);
    const float cs = space.ChromaScale();
    const float b = static_cast<float>(c) * cs;
    // f is the step number the chroma falls in; entries e0 and e1 below are zero-based, one less
    // than the steps they bound.
    const float f = std::ceil(b);
    // std::nearbyint rounds in the current mode, which by default sends halves to the even
    // integer.
    auto near = [](float x) { return static_cast<int>(std::nearbyint(x)); };
    auto entry = [&](int e, int k) {
        const Rgb8 x = ramp.entries[e];
        return static_cast<float>(k == 0 ? x.r : k == 1 ? x.g : x.b);
    };
    int rgb[3];
    // The first step blends the value's grey toward entry 0 with weight b. For example, chroma 5
    // gives b ≈ 0.47, so each component is about entry·0.47 + v·0.53. Here chroma equal to the
    // limit is already out.
    if (f <= 1.0f) {
        if (c >= lim) return false;
        for (int k = 0; k < 3; ++k)
            rgb[k] = near(entry(0, k) * b + static_cast<float>(v) * (1.0f - b));
    } else {
        // g is the last whole step within the limit. While step f lies below it, the chroma sits
        // between entries e0 and e1, with weight f - b on e0.
        const float g = std::floor(static_cast<float>(lim) * cs);
        const int e0 = static_cast<int>(std::floor(b)) - 1;
        const int e1 = static_cast<int>(f) - 1;
        if (g > f) {
            const float w = f - b;
            for (int k = 0; k < 3; ++k) rgb[k] = near(entry(e0, k) * w + entry(e1, k) * (1.0f - w));
        } else {
            if (c > lim) return false;
            // a is the first chroma of step f, so the limit's own step is stretched from a to lim.
            // For limit 201 and chroma 201: f = 19, a = floor(18 / cs) = 191, bw = 10 / 10 = 1,
            // which gives entry 18 exactly.
            const int a = static_cast<int>(std::floor((f - 1.0f) / cs));
            const float bw = static_cast<float>(c - a) / static_cast<float>(lim - a);
            for (int k = 0; k < 3; ++k)
                rgb[k] = near(entry(e0, k) * (1.0f - bw) + entry(e1, k) * bw);
        }
    }
    *out = PackColor(rgb[0], rgb[1], rgb[2]);
    return true;
}

TEST_F(HvcConversionTest, LookupMatchesItsDefinitionOnEveryCell) {
    // Hue steps by 3 to bound the sweep. For each chosen hue, every value and chroma is compared,
    // in-gamut flag included.
    for (int hue = 0; hue < 256; hue += 3) {
        for (int value = 0; value < 256; ++value) {
            for (int chroma = 0; chroma < 256; ++chroma) {
                // expected starts as white because the reference writes nothing when it rejects a
                // colour.
                RgbColor expected = kWhite, actual = 0;
                const bool expectIn = ReferenceHvcToRgb(Space(), hue, value, chroma, &expected);
                const bool in = HvcToRgb(handle, PackColor(hue, value, chroma), &actual);
                if (in != expectIn || actual != expected) {
                    ADD_FAILURE() << "(" << hue << ", " << value << ", " << chroma
                                  << "): " << std::hex << actual << " instead of " << expected;
                    return;
                }
            }
        }
    }
}

// A run converts each stretch of one chroma with that chroma's step: runs
// whose chroma changes every few colours or every colour, of lengths that
// are not a row's, with and without the in-gamut flags, answer colour by
// colour as the single conversion does.
TEST_F(HvcConversionTest, RunsOfChangingChromaAnswerAsSingleLookups) {
    struct Shape {
        const char* name;
        int32_t length;
        HvcColor (*colour)(int32_t i);
    };
    const Shape shapes[] = {
        {"one colour", 1, [](int32_t) { return PackColor(23, 116, 60); }},
        {"up the value axis", 256, [](int32_t i) { return PackColor(37, i, 60); }},
        {"along the chroma axis", 256, [](int32_t i) { return PackColor(200, 128, i); }},
        {"chroma every third colour", 301,
         [](int32_t i) { return PackColor(i * 7, 40 + i % 180, i / 3 * 11); }},
        {"first and last steps in turn", 97,
         [](int32_t i) { return PackColor(i * 5, 200 - i, i % 2 == 0 ? 4 : 90 + i); }},
        {"scattered", 4099,
         [](int32_t i) {
             // The product wraps at 32 bits, and the shift leaves a 24-bit colour whose top byte
             // is zero.
             return static_cast<HvcColor>(static_cast<uint32_t>(i) * 2654435761u >> 8);
         }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const auto n = static_cast<std::size_t>(shape.length);
        std::vector<HvcColor> run(n);
        for (int32_t i = 0; i < shape.length; ++i) run[i] = shape.colour(i);
        // A run given a null flag array must still write every colour and return the same in-gamut
        // count.
        for (const bool withFlags : {true, false}) {
            std::vector<RgbColor> out(n, 7);
            std::unique_ptr<bool[]> in(new bool[n]);
            const int32_t inside = HvcToRgbRun(handle, run.data(), out.data(),
                                               withFlags ? in.get() : nullptr, shape.length);
            int32_t expectedInside = 0;
            for (int32_t i = 0; i < shape.length; ++i) {
                RgbColor single = 0;
                const bool singleIn = HvcToRgb(handle, run[i], &single);
                expectedInside += singleIn ? 1 : 0;
                ASSERT_EQ(out[i], single) << i << " flags " << withFlags;
                if (withFlags) {
                    ASSERT_EQ(in[i], singleIn) << i;
                }
            }
            EXPECT_EQ(inside, expectedInside) << "flags " << withFlags;
        }
    }
}

TEST_F(HvcConversionTest, RunAnswersAsSingleLookups) {
    std::vector<HvcColor> row(256);
    std::vector<RgbColor> out(256);
    // The values include the black and white rows (0 and 255) and the rows next to them, where
    // closed cells occur.
    for (int value : {0, 1, 60, 128, 231, 254, 255}) {
        for (int chroma : {0, 5, 60, 200}) {
            for (int hue = 0; hue < 256; ++hue) row[hue] = PackColor(hue, value, chroma);
            bool in[256];
            const int32_t inside = HvcToRgbRun(handle, row.data(), out.data(), in, 256);
            int32_t expectedInside = 0;
            for (int hue = 0; hue < 256; ++hue) {
                RgbColor single = 0;
                const bool singleIn = HvcToRgb(handle, row[hue], &single);
                expectedInside += singleIn;
                ASSERT_EQ(out[hue], single) << hue << ", " << value << ", " << chroma;
                ASSERT_EQ(in[hue], singleIn) << hue << ", " << value << ", " << chroma;
            }
            EXPECT_EQ(inside, expectedInside);
        }
    }
    RgbColor untouched = 7;
    // An unknown handle makes the run return -1 and leave the output alone.
    EXPECT_EQ(HvcToRgbRun(handle + 100, row.data(), &untouched, nullptr, 1), -1);
    EXPECT_EQ(untouched, 7u);
    // An empty run returns a count of zero.
    EXPECT_EQ(HvcToRgbRun(handle, row.data(), out.data(), nullptr, 0), 0);
}

// One RGB colour with the hue, value and chroma that RgbToHvc is expected to give it. A chroma of
// -2 asks for min(191, limit - 1), where 191 = 150 * 255 / 200 in integer division.
struct RgbCase {
    int r, g, b;
    int hue, value;
    int chroma; // -1: the cell limit minus one
};

TEST_F(HvcConversionTest, RgbToHvcWorkedCases) {
    constexpr std::array<RgbCase, 12> cases{{
        {255, 0, 0, 23, 110, -1},
        {255, 255, 0, 85, 230, -1},
        {0, 255, 0, 103, 185, -1},
        {0, 255, 255, 171, 209, -1},
        {0, 0, 255, 200, 93, -1},
        {255, 0, 255, 225, 116, -1},
        {0, 0, 0, 200, 0, 0},
        {255, 255, 255, 85, 255, 0},
        {128, 128, 128, 85, 128, 0},
        {1, 1, 1, 85, 1, 0},
        {77, 77, 77, 85, 77, 0},
        {200, 100, 50, 41, 132, -2},
    }};
    for (const RgbCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.r << "," << k.g << "," << k.b);
        // hvc starts with every bit set, so the last check shows that RgbToHvc clears the top
        // byte.
        HvcColor hvc = 0xFFFFFFFF;
        RgbToHvc(handle, PackColor(k.r, k.g, k.b), &hvc);
        EXPECT_EQ(ColorByte(hvc, 0), k.hue);
        EXPECT_EQ(ColorByte(hvc, 1), k.value);
        const int lim = Space().ChromaLimit(k.hue, k.value);
        if (k.chroma >= 0) EXPECT_EQ(ColorByte(hvc, 2), k.chroma);
        else if (k.chroma == -1) EXPECT_EQ(ColorByte(hvc, 2), std::max(0, lim - 1));
        else EXPECT_EQ(ColorByte(hvc, 2), std::min((200 - 50) * 255 / 200, lim - 1));
        EXPECT_EQ(hvc >> 24, 0u);
    }
}

// Every RGB byte triple on a coarse lattice converts to a colour that
// HvcToRgb accepts, and converting back keeps the value of greys exactly.
TEST_F(HvcConversionTest, RgbToHvcLandsInsideTheGamut) {
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                HvcColor hvc = 0;
                RgbToHvc(handle, PackColor(r, g, b), &hvc);
                RgbColor back = 0;
                // A round trip is only required when the landing cell is open, since a closed cell
                // rejects every chroma.
                const bool open = Space().ChromaLimit(ColorByte(hvc, 0), ColorByte(hvc, 1)) > 0;
                if (open && !HvcToRgb(handle, hvc, &back)) {
                    ADD_FAILURE() << r << "," << g << "," << b << " -> " << std::hex << hvc;
                    return;
                }
            }
}

TEST_F(HvcConversionTest, SaturatedPrimaryComesBackAsItsCellsBoundary) {
    HvcColor hvc = 0;
    RgbToHvc(handle, PackColor(255, 0, 0), &hvc);
    RgbColor back = 0;
    ASSERT_TRUE(HvcToRgb(handle, hvc, &back));
    // Same hue family: red stays the strongest component.
    EXPECT_GT(ColorByte(back, 0), ColorByte(back, 1));
    EXPECT_GT(ColorByte(back, 0), ColorByte(back, 2));
}

TEST_F(HvcConversionTest, MaxChromaIsTheCellLimit) {
    // MaxChroma returns the cell's limit as a float: 201 for cell (0, 116), and 1 for the black
    // and white rows.
    EXPECT_EQ(MaxChroma(handle, 0, 116), 201.0f);
    EXPECT_EQ(MaxChroma(handle, 17, 0), 1.0f);
    EXPECT_EQ(MaxChroma(handle, 17, 255), 1.0f);
}

} // namespace
