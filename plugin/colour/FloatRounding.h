// Rounding of single-precision values to integers without library calls,
// for the per-pixel paths. Exact for |x| < 2^22, which covers every value the
// colour code rounds (components, chroma steps, limits).
#pragma once

#include <cstdint>

// Nearest integer, halves to even: adding and removing 1.5 x 2^23 leaves
// the float rounded by the hardware's default round-to-nearest-even mode.
inline int32_t NearestEven(float x) {
    constexpr float kShift = 12582912.0f;
    return static_cast<int32_t>((x + kShift) - kShift);
}

inline int32_t FloorToInt(float x) {
    const int32_t i = static_cast<int32_t>(x);
    return i - (static_cast<float>(i) > x ? 1 : 0);
}

inline int32_t CeilToInt(float x) {
    const int32_t i = static_cast<int32_t>(x);
    return i + (static_cast<float>(i) < x ? 1 : 0);
}
