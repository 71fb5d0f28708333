// The byte scales of stored colour components and the numbers people read:
// degrees and percent. Each conversion is computed in single precision and
// then truncated toward zero after adding 0.5 (halves round up for the
// non-negative values that occur).
#pragma once

#include <cstdint>

// b x 360 / 256: 0 -> 0, 23 -> 32, 128 -> 180, 255 -> 359.
int32_t ByteToDegrees(int32_t b);
// d x 256 / 360, 360 counting as 0; a result of 256 or more wraps modulo 256.
int32_t DegreesToByte(int32_t d);
// b x 100 / 255: 128 -> 50, 255 -> 100.
int32_t ByteToPercent(int32_t b);
// p x 255 / 100, held to 0..255: 50 -> 128, 100 -> 255.
int32_t PercentToByte(int32_t p);
