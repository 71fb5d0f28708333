#include "colour/HVCSpace.h"
#include "colour/HvcConversions.h"
#include "colour/HvcReferenceTable.h"
#include "colour/HvcRegistry.h"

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

TEST_F(HvcGridTest, CellOnRow4OfPage0IsThatList) {
    EXPECT_EQ(space->ChromaLimit(0, 116), 201);
    ASSERT_EQ(space->CellEntryCount(0, 116), 19);
    const RampList& list = space->TableList(0, 4);
    const int32_t s = space->RampStart(0, 116);
    for (int k = 0; k < 19; ++k) {
        SCOPED_TRACE(k);
        const Rgb8 e = space->RampEntry(s + k);
        EXPECT_EQ(e.r, list.Entry(k).r);
        EXPECT_EQ(e.g, list.Entry(k).g);
        EXPECT_EQ(e.b, list.Entry(k).b);
    }
}

TEST_F(HvcGridTest, EveryCellCoversItsLimitWithinTheBounds) {
    int maxLimit = 0, maxEntries = 0;
    for (int hue = 0; hue < 256; ++hue) {
        for (int value = 0; value < 255; ++value) {
            const int limit = space->ChromaLimit(hue, value);
            const int entries = space->CellEntryCount(hue, value);
            maxLimit = std::max(maxLimit, limit);
            maxEntries = std::max(maxEntries, entries);
            const int needed =
                static_cast<int>(std::ceil(static_cast<float>(limit) * space->ChromaScale()));
            if (entries < needed || entries < 1) {
                ADD_FAILURE() << "cell (" << hue << ", " << value << ") holds " << entries
                              << " entries for limit " << limit;
                return;
            }
        }
    }
    EXPECT_LE(maxLimit, 233);
    EXPECT_LE(maxEntries, 22);
    EXPECT_EQ(space->RampStart(0, 0), 0);
    EXPECT_EQ(space->CellEntryCount(255, 254) + space->RampStart(255, 254),
              space->RampEntryCount());
}

TEST_F(HvcGridTest, BlackAndWhiteCells) {
    for (int hue = 0; hue < 256; ++hue) {
        SCOPED_TRACE(hue);
        EXPECT_EQ(space->ChromaLimit(hue, 0), 1);
        EXPECT_EQ(space->ChromaLimit(hue, 255), 1);
        EXPECT_EQ(space->RampStart(hue, 255), 0);
        ASSERT_EQ(space->CellEntryCount(hue, 0), 1);
        const Rgb8 e = space->RampEntry(space->RampStart(hue, 0));
        EXPECT_EQ(e.r + e.g + e.b, 0);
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

TEST_F(HvcGridTest, RebuildingGivesTheSameGrid) {
    HVCSpace other;
    other.BuildRamps();
    ASSERT_EQ(other.RampEntryCount(), space->RampEntryCount());
    EXPECT_EQ(0, std::memcmp(other.ChromaLimits(), space->ChromaLimits(), HVCSpace::kCells));
    EXPECT_EQ(0, std::memcmp(other.RampStarts(), space->RampStarts(),
                             HVCSpace::kCells * sizeof(int32_t)));
    EXPECT_EQ(0, std::memcmp(other.RampEntries(), space->RampEntries(),
                             space->RampEntryCount() * sizeof(Rgb8)));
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
