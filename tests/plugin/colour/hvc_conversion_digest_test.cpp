// Every conversion of the HVC model, swept over its whole input range and
// folded into one digest per operation. The expected digests were taken from
// the model built from the committed reference table (and are taken again
// when the table is regenerated): a change to how the model is built or
// stored must leave every answer byte for byte as it was.
#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// FNV-1a over 64 bits.
class Digest {
public:
    void Add(uint32_t word) {
        for (int k = 0; k < 4; ++k) {
            hash ^= (word >> (8 * k)) & 0xFFu;
            hash *= 0x100000001B3ull;
        }
    }
    uint64_t Value() const { return hash; }

private:
    uint64_t hash = 0xCBF29CE484222325ull;
};

class HvcConversionDigestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { handle = CreateHvcSpace(); }
    static void TearDownTestSuite() { ReleaseHvcSpace(handle); }
    void SetUp() override { ASSERT_GE(handle, 0); }
    static int32_t handle;
};
int32_t HvcConversionDigestTest::handle = -1;

// Each colour's RGB, with bit 24 set when it lies in gamut.
TEST_F(HvcConversionDigestTest, HvcToRgbOverTheWholeGrid) {
    Digest digest;
    for (uint32_t hvc = 0; hvc < (1u << 24); ++hvc) {
        RgbColor rgb = 0;
        const bool in = HvcToRgb(handle, hvc, &rgb);
        digest.Add(rgb | (in ? 1u << 24 : 0u));
    }
    EXPECT_EQ(digest.Value(), 0xf8868e52382de786ull) << std::hex << digest.Value();
}

TEST_F(HvcConversionDigestTest, RgbToHvcOverEveryRgbColour) {
    Digest digest;
    for (uint32_t rgb = 0; rgb < (1u << 24); ++rgb) {
        HvcColor hvc = 0;
        RgbToHvc(handle, rgb, &hvc);
        digest.Add(hvc);
    }
    EXPECT_EQ(digest.Value(), 0x6e43549ff6c22173ull) << std::hex << digest.Value();
}

TEST_F(HvcConversionDigestTest, MaxChromaOfEveryCell) {
    Digest digest;
    for (int32_t hue = 0; hue < 256; ++hue)
        for (int32_t value = 0; value < 256; ++value) {
            const float limit = MaxChroma(handle, hue, value);
            uint32_t bits = 0;
            std::memcpy(&bits, &limit, sizeof bits);
            digest.Add(bits);
        }
    EXPECT_EQ(digest.Value(), 0x92ce1d178ba368ddull) << std::hex << digest.Value();
}

// The run form paints planes row by row: every row of every value plane.
TEST_F(HvcConversionDigestTest, HvcToRgbRunOverTheWholeGrid) {
    Digest digest;
    std::vector<HvcColor> row(256);
    std::vector<RgbColor> out(256);
    bool in[256];
    for (uint32_t first = 0; first < (1u << 24); first += 256) {
        for (uint32_t k = 0; k < 256; ++k) row[k] = first + k;
        digest.Add(static_cast<uint32_t>(HvcToRgbRun(handle, row.data(), out.data(), in, 256)));
        for (uint32_t k = 0; k < 256; ++k) digest.Add(out[k] | (in[k] ? 1u << 24 : 0u));
    }
    EXPECT_EQ(digest.Value(), 0x59a4a2699c7ac3f1ull) << std::hex << digest.Value();
}

} // namespace
