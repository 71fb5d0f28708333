// A second base for controls that show an image: a pixel map in the host's
// layout, drawn into the item through the host's display-pixels callback.
// The owner fills in the bounds, image mode, row and plane steps and the
// pixel address.
#pragma once

#include "brindel/adm_types.h"
#include "brindel/pixel_map.h"

class Copy_Bit_Map {
public:
    // Throws the integer -50 without a callback.
    explicit Copy_Bit_Map(BrDisplayPixelsProc displayPixels);

    BrPixelMap& PixelMap() { return fMap; }
    const BrPixelMap& PixelMap() const { return fMap; }

    // Draws the map's bounds into the item's window at row 3, column 3;
    // answers the callback's result (or an error when the item has no window
    // context).
    BrErr DrawImage(BrADMItemRef item) const;

    static constexpr int32_t kDestinationRow = 3;
    static constexpr int32_t kDestinationColumn = 3;

private:
    BrDisplayPixelsProc fDisplayPixels;
    BrPixelMap fMap;
};
