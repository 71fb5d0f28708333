// A whole axis converted at once must give, byte for byte, what the single
// conversion gives at every position: swept over every cell for the chroma
// axis and over every held pair for the hue and value axes.
#include "colour/HvcAxisRows.h"
#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// Neither white nor grey, so a byte that wrongly takes it shows.
constexpr RgbColor kOutside = PackColor(3, 140, 251);
constexpr uint8_t kUnwritten = 0xA5;

struct AxisRows {
    AxisRows() { Clear(); }
    void Clear() {
        for (auto& row : bytes) row.fill(kUnwritten);
    }
    RgbRows Rows() { return {bytes[0].data(), bytes[1].data(), bytes[2].data()}; }
    RgbColor At(int32_t i) const { return PackColor(bytes[0][i], bytes[1][i], bytes[2][i]); }
    // One spare byte past each row catches a write beyond it.
    std::array<std::array<uint8_t, 257>, 3> bytes;
};

class HvcAxisRowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { handle = CreateHvcSpace(); }
    static void TearDownTestSuite() { ReleaseHvcSpace(handle); }
    void SetUp() override { ASSERT_GE(handle, 0); }

    // The axis through `held` against single conversions; false (with a
    // failure recorded) at the first byte that differs.
    static bool MatchesSingleLookups(HvcColor held, int32_t axis, AxisRows& rows) {
        rows.Clear();
        const int32_t inside = HvcAxisToRgbRows(handle, held, axis, kOutside, rows.Rows());
        int32_t expectedInside = 0;
        for (int32_t i = 0; i < 256; ++i) {
            const int32_t shift = 8 * axis;
            const HvcColor hvc = (held & ~(0xFFu << shift)) | static_cast<uint32_t>(i) << shift;
            RgbColor single = 0;
            const bool in = HvcToRgb(handle, hvc, &single);
            expectedInside += in ? 1 : 0;
            if (rows.At(i) != (in ? single : kOutside)) {
                ADD_FAILURE() << "axis " << axis << " through (" << ColorByte(hvc, 0) << ", "
                              << ColorByte(hvc, 1) << ", " << ColorByte(hvc, 2) << "): " << std::hex
                              << rows.At(i) << " instead of " << (in ? single : kOutside);
                return false;
            }
        }
        for (const auto& row : rows.bytes)
            if (row[256] != kUnwritten) {
                ADD_FAILURE() << "written past the row, axis " << axis;
                return false;
            }
        if (inside != expectedInside) {
            ADD_FAILURE() << "axis " << axis << ": " << inside << " in the gamut, not "
                          << expectedInside;
            return false;
        }
        return true;
    }
    static int32_t handle;
};
int32_t HvcAxisRowsTest::handle = -1;

TEST_F(HvcAxisRowsTest, ChromaAxisOfEveryCellMatchesSingleLookups) {
    AxisRows rows;
    for (int32_t hue = 0; hue < 256; ++hue)
        for (int32_t value = 0; value < 256; ++value)
            if (!MatchesSingleLookups(PackColor(hue, value, 0), 2, rows)) return;
}

TEST_F(HvcAxisRowsTest, HueAndValueAxesAtEveryChromaMatchSingleLookups) {
    AxisRows rows;
    for (int32_t chroma = 0; chroma < 256; ++chroma)
        for (int32_t held = 0; held < 256; ++held) {
            if (!MatchesSingleLookups(PackColor(held, 0, chroma), 1, rows)) return;
            if (!MatchesSingleLookups(PackColor(0, held, chroma), 0, rows)) return;
        }
}

TEST_F(HvcAxisRowsTest, UnknownHandleOrAxisWritesNothing) {
    AxisRows rows;
    EXPECT_EQ(HvcAxisToRgbRows(handle + 100, PackColor(10, 200, 40), 2, kOutside, rows.Rows()), -1);
    EXPECT_EQ(HvcAxisToRgbRows(handle, PackColor(10, 200, 40), 3, kOutside, rows.Rows()), -1);
    EXPECT_EQ(HvcAxisToRgbRows(handle, PackColor(10, 200, 40), -1, kOutside, rows.Rows()), -1);
    for (const auto& row : rows.bytes)
        for (uint8_t b : row) ASSERT_EQ(b, kUnwritten);
}

} // namespace
