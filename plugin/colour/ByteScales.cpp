/*
 * Implements the four byte-scale conversions by scaling in single precision and passing each
 * result through one shared rounding helper.
 */
#include "colour/ByteScales.h"

#include <algorithm>

namespace {
int32_t RoundUp(float x) { return static_cast<int32_t>(x + 0.5f); }
} // namespace

int32_t ByteToDegrees(int32_t b) { return RoundUp(static_cast<float>(b) * 360.0f / 256.0f); }

int32_t DegreesToByte(int32_t d) {
    if (d == 360) d = 0;
    const int32_t b = RoundUp(static_cast<float>(d) * 256.0f / 360.0f);
    return b >= 256 ? b % 256 : b;
}

int32_t ByteToPercent(int32_t b) { return RoundUp(static_cast<float>(b) * 100.0f / 255.0f); }

int32_t PercentToByte(int32_t p) {
    // The clamp keeps out-of-range percents inside a byte: 120 gives 306, held to 255.
    return std::clamp(RoundUp(static_cast<float>(p) * 255.0f / 100.0f), 0, 255);
}
