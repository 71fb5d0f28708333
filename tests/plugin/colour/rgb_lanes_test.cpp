// Both lane forms give the same bytes for every blend the model does, so
// the path without SSE2 is checked on a machine that has it.
#include "colour/RgbLanes.h"
#include "lane_blends.h"

#include <gtest/gtest.h>

#define BLEND_NAME MachineLanes
#include "lane_blends.inc"

namespace {

TEST(RgbLanes, ScalarAndMachineFormsGiveTheSameBytes) {
    const float weights[] = {0.0f, 0.25f, 0.5f, 1.0f / 3.0f, 0.7f, 0.999f, 1.0f};
    const float divisors[] = {1.0f, 1.5f, 3.0f};
    for (int x = 0; x <= 255; x += 3) {
        for (int y = 0; y <= 255; y += 7) {
            const uint8_t a[3] = {uint8_t(x), uint8_t(255 - x), uint8_t(y)};
            const uint8_t b[3] = {uint8_t(y), uint8_t(x ^ y), uint8_t(255 - y)};
            for (float w : weights) {
                for (float d : divisors) {
                    const LaneResult machine = MachineLanes(a, b, w, d);
                    const LaneResult scalar = ScalarLanes(a, b, w, d);
                    ASSERT_EQ(machine.nearest, scalar.nearest) << x << " " << y << " w " << w;
                    ASSERT_EQ(machine.whole, scalar.whole) << x << " " << y << " w " << w;
                    // The four-lane form gives the same bytes and a zero fourth.
                    ASSERT_EQ(machine.whole, machine.nearest & 0xFFFFFFu)
                        << x << " " << y << " w " << w;
                    ASSERT_EQ(machine.truncated, scalar.truncated)
                        << x << " " << y << " w " << w << " d " << d;
                }
            }
        }
    }
}

// Half-way points round to even in both forms.
TEST(RgbLanes, TiesRoundToEven) {
    const uint8_t a[3] = {1, 2, 3};
    const uint8_t b[3] = {2, 3, 4};
    for (auto lanes : {MachineLanes, ScalarLanes}) {
        const LaneResult r = lanes(a, b, 0.5f, 1.0f);
        EXPECT_EQ(r.nearest & 0xFFFFFFu, 2u | 2u << 8 | 4u << 16); // 1.5, 2.5, 3.5
    }
}

} // namespace
