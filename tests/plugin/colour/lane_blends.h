// The blends the HVC model does, built once with the lanes the machine has
// and once with the scalar lanes, so the two can be compared.
#pragma once

#include <cstdint>

struct LaneResult {
    uint32_t nearest;   // a * wa + b * wb, rounded to the nearest (ties to even)
    uint32_t truncated; // (a + (b - a) * w) / d, truncated
    uint32_t whole;     // a * wa + b * wb with four-lane weights, a and b read padded
};

LaneResult MachineLanes(const uint8_t a[3], const uint8_t b[3], float w, float d);
LaneResult ScalarLanes(const uint8_t a[3], const uint8_t b[3], float w, float d);
