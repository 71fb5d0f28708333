// RgbColor and HvcColor: three bytes packed as byte 0 | byte 1 << 8 |
// byte 2 << 16 (red, green, blue or hue, value, chroma).
#pragma once

#include <cstdint>

using RgbColor = uint32_t;
using HvcColor = uint32_t;

// Packs the low bytes of three components.
constexpr uint32_t PackColor(int32_t b0, int32_t b1, int32_t b2) {
    return (static_cast<uint32_t>(b0) & 0xFFu) | (static_cast<uint32_t>(b1) & 0xFFu) << 8 |
           (static_cast<uint32_t>(b2) & 0xFFu) << 16;
}

// Byte i (0, 1 or 2) of a packed colour.
constexpr int32_t ColorByte(uint32_t packed, int i) {
    return static_cast<int32_t>(packed >> (8 * i) & 0xFFu);
}
