// The three painted channel planes of a pixel map, after checking that the
// map describes a usable buffer; selectors paint nothing into a map that
// does not.
#pragma once

#include "brindel/pixel_map.h"

#include <cstdint>
#include <optional>

struct Pixel_Planes {
    uint8_t* plane[3];
    int32_t rows;     // from the top
    int32_t width;    // pixels painted per row
    int32_t rowBytes; // from one row to the next

    uint8_t* Row(int32_t channel, int32_t row) const { return plane[channel] + row * rowBytes; }
    // One past the last byte of a channel plane.
    uint8_t* End(int32_t channel) const { return plane[channel] + rows * rowBytes; }
};

// Null for a map without pixels, with empty or inverted bounds, rows
// narrower than its width, or planes that overlap.
std::optional<Pixel_Planes> PlanesOf(const BrPixelMap& map);
