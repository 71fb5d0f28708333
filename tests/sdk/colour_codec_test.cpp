// The shared codec against its definition in exact integer arithmetic, over
// every 16-bit input where the rounding could go astray.
#include "brindel/colour_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

// round half up of num / den for num >= 0, den > 0
int RoundHalfUp(long num, long den) { return int((2 * num + den) / (2 * den)); }

TEST(ColourCodec, HsbHueDecodesAsDegreesRoundedHalfUp) {
    for (long hue = 0; hue <= 65535; ++hue) {
        const uint16_t host[4] = {uint16_t(hue), 0, 0, 0};
        int16_t record[4];
        br_decode_host_colour(BR_SPACE_HSB, host, record);
        ASSERT_EQ(record[0], RoundHalfUp(hue * 360, 65535)) << "hue " << hue;
    }
}

TEST(ColourCodec, LabLightnessDecodesThroughWholeHundredths) {
    for (long l = -32768; l <= 32767; ++l) {
        const uint16_t host[4] = {uint16_t(int16_t(l)), 0, 0, 0};
        int16_t record[4];
        br_decode_host_colour(BR_SPACE_LAB, host, record);
        const long whole = l / 100; // truncating, as C divides
        const int expected = whole < 0 ? 0 : std::min(255, RoundHalfUp(whole * 255, 100));
        ASSERT_EQ(record[0], expected) << "L " << l;
    }
}

TEST(ColourCodec, EncodingFollowsItsDefinitionOverEveryByte) {
    for (int v = 0; v <= 255; ++v) {
        SCOPED_TRACE(v);
        const int16_t hsb[4] = {int16_t(v * 360 / 255), int16_t(v), int16_t(v), 0};
        const int16_t lab[4] = {int16_t(v), int16_t(v), int16_t(v), 0};
        uint16_t host[4];
        br_encode_host_colour(BR_SPACE_HSB, hsb, host);
        EXPECT_EQ(host[0], hsb[0] * 65535 / 360);
        EXPECT_EQ(host[1], v * 257);
        br_encode_host_colour(BR_SPACE_LAB, lab, host);
        EXPECT_EQ(host[0], RoundHalfUp(v * 100, 255) * 100);
        EXPECT_EQ(int16_t(host[1]), v * 100 - 12800);
    }
}

// The edges where two earlier copies of this mapping disagreed, and the
// limits of each space.
TEST(ColourCodec, Edges) {
    struct Case {
        const char* name;
        int16_t space;
        std::array<uint16_t, 4> host;
        std::array<int16_t, 4> record;
    };
    // clang-format off
    const std::array<Case, 6> cases{{
        {"lab L 5050 is 50 whole, 127.5 rounds up", BR_SPACE_LAB, {5050, 0, 0, 0}, {128, 128, 128, 0}},
        {"lab L 5099 is still 50 whole", BR_SPACE_LAB, {5099, 0, 0, 0}, {128, 128, 128, 0}},
        {"hsb full turn is 360, not 0", BR_SPACE_HSB, {65535, 0, 0, 0}, {360, 0, 0, 0}},
        {"lab a and b past the range clamp", BR_SPACE_LAB, {10000, uint16_t(-32768), 32767, 0}, {255, 0, 255, 0}},
        {"lab L above 100 clamps", BR_SPACE_LAB, {20000, 0, 0, 0}, {255, 128, 128, 0}},
        {"rgb keeps the high byte", BR_SPACE_RGB, {0x00FF, 0xFF00, 0x8080, 0}, {0, 255, 128, 0}},
    }};
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int16_t, 4> record{};
        br_decode_host_colour(c.space, c.host.data(), record.data());
        EXPECT_EQ(record, c.record);
    }
    // Encoding saturates instead of wrapping into the other sign or hue.
    const int16_t far[4] = {1000, 0, 0, 0};
    uint16_t host[4];
    br_encode_host_colour(BR_SPACE_HSB, far, host);
    EXPECT_EQ(host[0], 65535);
    const int16_t labFar[4] = {300, 1000, -1000, 0};
    br_encode_host_colour(BR_SPACE_LAB, labFar, host);
    EXPECT_EQ(int16_t(host[1]), 32767);
    EXPECT_EQ(int16_t(host[2]), -32768);
}

} // namespace
