// A cell's ramp as the model stores it for lookups: its entries start where
// its packed cell points and run up to the next cell's start.
#pragma once

#include "colour/HVCSpace.h"

#include <cstdint>

struct CellRamp {
    const Rgb8* entries;
    int32_t count;
};

inline CellRamp RampOf(const HVCSpace& space, int32_t hue, int32_t value) {
    const int32_t index = HVCSpace::PackedIndex(hue, value);
    const Rgb8* first = space.LookupEntries() + (space.PackedCells()[index] >> 8);
    if ((value & 0xFF) == 255) return {first, 0};
    // The cells of value 255 hold no entries: value 254's ramp runs up to the
    // next hue's first, and the last ramp ends the storage.
    const int32_t following = (value & 0xFF) == 254 ? index + 2 : index + 1;
    const int32_t end = following >= HVCSpace::kCells
                            ? space.LookupEntryCount()
                            : static_cast<int32_t>(space.PackedCells()[following] >> 8);
    return {first, static_cast<int32_t>(space.LookupEntries() + end - first)};
}
