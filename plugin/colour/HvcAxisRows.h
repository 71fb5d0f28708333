// Conversions of a whole axis of the HVC model at once, for painting: the
// 256 bytes of one component from 0 up, the other two held. Each colour is
// the one HvcToRgb gives, written into planar byte rows, so a caller paints
// a row of a field from one lookup of the cell (chroma axis) or of the
// chroma step (hue and value axes) instead of one per pixel.
#pragma once

#include "colour/PackedColor.h"

#include <cstdint>

// Where the red, green and blue bytes of a run go: 256 bytes each.
struct RgbRows {
    uint8_t* red;
    uint8_t* green;
    uint8_t* blue;
};

// The colours of bytes 0..255 of component `axis` (0 hue, 1 value,
// 2 chroma), the other two held at their bytes in `held`: byte i of each row
// takes what HvcToRgb gives for that colour, or `outside` where it answers
// false. Answers how many lie in the gamut; -1, with nothing written, for an
// unknown handle or an axis outside 0..2.
int32_t HvcAxisToRgbRows(int32_t handle, HvcColor held, int32_t axis, RgbColor outside,
                         const RgbRows& out);
