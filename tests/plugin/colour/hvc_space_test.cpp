#include "colour/HVCSpace.h"
#include "colour/HvcConversions.h"
#include "colour/HvcReferenceTable.h"
#include "colour/HvcRegistry.h"
#include "hvc_cell_ramp.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// One model shared by the grid sweeps: building it is the costly part.
class HvcGridTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { space = new HVCSpace(); }
    static void TearDownTestSuite() {
        delete space;
        space = nullptr;
    }
    static HVCSpace* space;
};
HVCSpace* HvcGridTest::space = nullptr;

TEST(HvcReferenceTable, CountsAndNeutralsMatchTheTable) {
    std::size_t total = 0;
    for (uint8_t n : kHvcSampleCounts) total += n;
    EXPECT_EQ(total, kHvcSampleTotal);
    EXPECT_EQ(kHvcSampleCounts[0 * 10 + 4], 19);
    EXPECT_EQ(kHvcSampleCounts[4 * 10 + 4], 22);
    EXPECT_EQ(kHvcSampleCounts[39 * 10 + 9], 3);

    // Sample 0 of page 0 row 0 and of page 0 row 4 are the documented neutrals.
    EXPECT_EQ(kHvcSamples[0][0], 36);
    EXPECT_EQ(kHvcSamples[0][1], 26);
    EXPECT_EQ(kHvcSamples[0][2], 26);
    const std::size_t row4 = 6 + 10 + 13 + 17;
    EXPECT_EQ(kHvcSamples[row4][0], 120);
    EXPECT_EQ(kHvcSamples[row4][2], 102);
    EXPECT_EQ(kHvcSamples[row4 + 18][0], 247); // last sample of the 19
    EXPECT_EQ(kHvcSamples[row4 + 18][1], 3);
    EXPECT_EQ(kHvcSamples[row4 + 18][2], 90);
}

TEST_F(HvcGridTest, ModelShape) {
    EXPECT_EQ(space->HueCount(), 40);
    EXPECT_EQ(space->ValueCount(), 10);
    EXPECT_EQ(space->ChromaCount(), 25);
    EXPECT_EQ(space->ChromaScale(), 24.0f / 255.0f);
}

TEST(HvcColumns, OnlyHues0And255AreExactColumns) {
    for (int hue = 0; hue < 256; ++hue) {
        SCOPED_TRACE(hue);
        const HueColumn column = HVCSpace::ColumnOfHue(hue);
        EXPECT_EQ(column.exact, hue == 0 || hue == 255);
        EXPECT_GE(column.page0, 0);
        EXPECT_LE(column.page1, 39);
    }
    EXPECT_EQ(HVCSpace::ColumnOfHue(255).page0, 39);
    // Hue 85 and 170 lie a hair past pages 13 and 26: blended, weight just below 1.
    for (auto [hue, page] : std::array<std::pair<int, int>, 2>{{{85, 13}, {170, 26}}}) {
        SCOPED_TRACE(hue);
        const HueColumn column = HVCSpace::ColumnOfHue(hue);
        EXPECT_EQ(column.page0, page);
        EXPECT_EQ(column.page1, page + 1);
        EXPECT_LT(column.weight, 1.0f);
        EXPECT_GT(column.weight, 0.9999f);
    }
}

// A cell on an exact column and a table row holds that row's samples as
// they stand in the table.
TEST_F(HvcGridTest, CellOnRow4OfPage0IsThatList) {
    EXPECT_EQ(space->ChromaLimit(0, 116), 201);
    std::size_t first = 0;
    for (int list = 0; list < 4; ++list) first += kHvcSampleCounts[list];
    const CellRamp ramp = RampOf(*space, 0, 116);
    ASSERT_EQ(ramp.count, kHvcSampleCounts[4]);
    for (int k = 0; k < ramp.count; ++k) {
        SCOPED_TRACE(k);
        const Rgb8 e = ramp.entries[k];
        EXPECT_EQ(e.r, kHvcSamples[first + k][0]);
        EXPECT_EQ(e.g, kHvcSamples[first + k][1]);
        EXPECT_EQ(e.b, kHvcSamples[first + k][2]);
    }
}

// The lookup storage: cells hue by hue, each ramp long enough for its limit,
// no gaps, the packed limit the same as the cell's, zero guard entries.
TEST_F(HvcGridTest, EveryCellCoversItsLimitWithinTheBounds) {
    int maxLimit = 0, maxEntries = 0;
    int64_t total = 0;
    const Rgb8* expectedStart = space->LookupEntries();
    for (int hue = 0; hue < 256; ++hue) {
        for (int value = 0; value < 256; ++value) {
            const int limit = space->ChromaLimit(hue, value);
            const uint32_t packed = space->PackedCells()[HVCSpace::PackedIndex(hue, value)];
            const CellRamp ramp = RampOf(*space, hue, value);
            if (static_cast<int>(packed & 0xFFu) != limit) {
                ADD_FAILURE() << "cell (" << hue << ", " << value << ") packs limit "
                              << (packed & 0xFFu) << " instead of " << limit;
                return;
            }
            if (value == 255) {
                ASSERT_EQ(packed >> 8, 0u) << hue;
                continue;
            }
            maxLimit = std::max(maxLimit, limit);
            maxEntries = std::max(maxEntries, ramp.count);
            total += ramp.count;
            const int needed =
                static_cast<int>(std::ceil(static_cast<float>(limit) * space->ChromaScale()));
            if (ramp.entries != expectedStart || ramp.count < needed || ramp.count < 1) {
                ADD_FAILURE() << "cell (" << hue << ", " << value << ") holds " << ramp.count
                              << " entries for limit " << limit;
                return;
            }
            expectedStart += ramp.count;
        }
    }
    EXPECT_LE(maxLimit, 233);
    EXPECT_LE(maxEntries, 22);
    EXPECT_EQ(total, space->LookupEntryCount());
    // Runs read a chroma step's entries (up to ChromaCount() - 2 past a
    // cell's start) of cells that may not hold them.
    for (int k = 0; k < space->ChromaCount() - 1; ++k) {
        const Rgb8 guard = space->LookupEntries()[space->LookupEntryCount() + k];
        EXPECT_EQ(guard.r + guard.g + guard.b, 0) << k;
    }
}

// The single conversions' value-major cells, found from a packed colour
// whatever its chroma byte, hold the same limit and ramp start (in bytes).
TEST_F(HvcGridTest, ValueMajorCellsAreThePackedCellsTransposed) {
    for (int hue = 0; hue < 256; ++hue)
        for (int value = 0; value < 256; ++value)
            for (int chroma : {0, 255}) {
                const int32_t index = HVCSpace::ValueMajorIndex(PackColor(hue, value, chroma));
                const uint32_t cell = space->ValueMajorCells()[index];
                const uint32_t packed = space->PackedCells()[HVCSpace::PackedIndex(hue, value)];
                ASSERT_EQ(cell & 0xFFu, packed & 0xFFu) << hue << ", " << value;
                ASSERT_EQ(cell >> 8, (packed >> 8) * sizeof(Rgb8)) << hue << ", " << value;
            }
}

TEST_F(HvcGridTest, BlackAndWhiteCells) {
    for (int hue = 0; hue < 256; ++hue) {
        SCOPED_TRACE(hue);
        EXPECT_EQ(space->ChromaLimit(hue, 0), 1);
        EXPECT_EQ(space->ChromaLimit(hue, 255), 1);
        const CellRamp black = RampOf(*space, hue, 0);
        ASSERT_EQ(black.count, 1);
        EXPECT_EQ(black.entries[0].r + black.entries[0].g + black.entries[0].b, 0);
    }
}

TEST_F(HvcGridTest, LimitZeroCellsNearValue1AndValue254) {
    int darkZeros = 0, lightZeros = 0;
    for (int hue = 75; hue <= 95; ++hue) darkZeros += space->ChromaLimit(hue, 1) == 0;
    for (int hue = 15; hue <= 35; ++hue) lightZeros += space->ChromaLimit(hue, 254) == 0;
    EXPECT_GT(darkZeros, 1);
    EXPECT_GT(lightZeros, 1);
    // The middle band never has an empty cell.
    for (int hue = 0; hue < 256; ++hue)
        for (int value = 24; value <= 231; ++value)
            ASSERT_GT(space->ChromaLimit(hue, value), 0) << hue << ", " << value;
}

// What each chroma byte means on a ramp, against its definition written with
// std::floor and std::ceil.
TEST_F(HvcGridTest, ChromaStepsFollowTheirDefinition) {
    const float cs = space->ChromaScale();
    for (int c = 0; c < 256; ++c) {
        SCOPED_TRACE(c);
        const ChromaStep& step = space->StepOfChroma(c);
        const float b = static_cast<float>(c) * cs;
        const float f = std::ceil(b);
        int wholeFrom = 256;
        for (int limit = 0; limit < 256 && wholeFrom == 256; ++limit)
            if (std::floor(static_cast<float>(limit) * cs) > f) wholeFrom = limit;
        EXPECT_EQ(step.b, b);
        for (int lane = 0; lane < 3; ++lane) {
            EXPECT_EQ(step.w[lane], f - b);
            EXPECT_EQ(step.oneMinusW[lane], 1.0f - (f - b));
        }
        EXPECT_EQ(step.w[3], 0.0f);
        EXPECT_EQ(step.oneMinusW[3], 0.0f);
        EXPECT_EQ(step.e0, static_cast<int>(std::floor(b)) - 1);
        EXPECT_EQ(step.e1, static_cast<int>(f) - 1);
        EXPECT_EQ(step.wholeFrom, wholeFrom);
        EXPECT_EQ(step.startOfLastStep, static_cast<int>(std::floor((f - 1.0f) / cs)));
        EXPECT_EQ(step.firstStep, f <= 1.0f);
        // The smallest limit holding c, and where whole steps start, with
        // none on the first step.
        EXPECT_EQ(step.lowestLimit, f <= 1.0f ? c + 1 : c);
        EXPECT_EQ(step.wholeFromPastFirst, f <= 1.0f ? 256 : wholeFrom);
    }
    EXPECT_EQ(&space->StepOfChroma(256 + 7), &space->StepOfChroma(7));
}

TEST_F(HvcGridTest, BuildingAgainGivesTheSameModel) {
    const HVCSpace other;
    ASSERT_EQ(other.LookupEntryCount(), space->LookupEntryCount());
    EXPECT_EQ(0, std::memcmp(other.ChromaLimits(), space->ChromaLimits(), HVCSpace::kCells));
    EXPECT_EQ(0, std::memcmp(other.PackedCells(), space->PackedCells(),
                             HVCSpace::kCells * sizeof(uint32_t)));
    EXPECT_EQ(0, std::memcmp(other.ValueMajorCells(), space->ValueMajorCells(),
                             HVCSpace::kCells * sizeof(uint32_t)));
    EXPECT_EQ(0, std::memcmp(other.LookupEntries(), space->LookupEntries(),
                             (space->LookupEntryCount() + 1) * sizeof(Rgb8)));
}

TEST(HvcRegistry, HandlesCountFromZeroAndRestartWhenEmpty) {
    const int32_t a = CreateHvcSpace();
    const int32_t b = CreateHvcSpace();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_NE(FindHvcSpace(a), nullptr);
    ReleaseHvcSpace(a);
    EXPECT_EQ(FindHvcSpace(a), nullptr);
    EXPECT_NE(FindHvcSpace(b), nullptr);
    // Numbering continues while a model is alive.
    const int32_t c = CreateHvcSpace();
    EXPECT_EQ(c, 2);
    ReleaseHvcSpace(42); // unknown: nothing changes
    ReleaseHvcSpace(-1);
    EXPECT_NE(FindHvcSpace(c), nullptr);
    ReleaseHvcSpace(b);
    ReleaseHvcSpace(c);
    EXPECT_EQ(FindHvcSpace(c), nullptr);
    EXPECT_EQ(CreateHvcSpace(), 0);
    ReleaseHvcSpace(0);
}

TEST(HvcRegistry, UnknownHandlesFailSoftly) {
    for (int32_t handle : {-1, 0, 7, 1 << 30}) {
        SCOPED_TRACE(handle);
        RgbColor rgb = 0x123456;
        EXPECT_FALSE(HvcToRgb(handle, PackColor(10, 100, 10), &rgb));
        EXPECT_EQ(rgb, 0x123456u);
        HvcColor hvc = 0x654321;
        RgbToHvc(handle, PackColor(200, 100, 50), &hvc);
        EXPECT_EQ(hvc, 0x654321u);
        EXPECT_EQ(MaxChroma(handle, 0, 116), -1.0f);
    }
}

} // namespace
