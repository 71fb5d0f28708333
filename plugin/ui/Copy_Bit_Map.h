// A second base for controls that show an image: a pixel map in the host's
// layout, drawn into the item through the host's display-pixels callback.
// The owner either fills in the bounds, image mode, row and plane steps and
// the pixel address itself, or has the map make its own buffer; a buffer
// the map made is released with it.
#pragma once

#include "brindel/adm_types.h"
#include "brindel/pixel_map.h"

class Copy_Bit_Map {
public:
    // Throws the integer -50 without a callback.
    explicit Copy_Bit_Map(BrDisplayPixelsProc displayPixels);
    ~Copy_Bit_Map();
    Copy_Bit_Map(const Copy_Bit_Map&) = delete;
    Copy_Bit_Map& operator=(const Copy_Bit_Map&) = delete;

    BrPixelMap& PixelMap() { return fMap; }
    const BrPixelMap& PixelMap() const { return fMap; }

    // A buffer of four width x height planes from the host's memory (the
    // fourth is never painted); bounds, row and plane bytes follow it.
    // Throws -108 when the host refuses, leaving the map as it was.
    void MakePixels(int32_t width, int32_t height);
    bool HasPixels() const { return fMap.baseAddr != nullptr; }

    // Draws the map's bounds into the item's window with its top-left pixel
    // at row 3, column 3 (or where asked); answers the callback's result, or
    // an error when the item has no window context.
    BrErr DrawImage(BrADMItemRef item) const;
    BrErr DrawImage(BrADMItemRef item, int32_t row, int32_t column) const;
    // The same into a device context the caller holds.
    BrErr DrawImage(BrDeviceContext context, int32_t row, int32_t column) const;

    static constexpr int32_t kDestinationRow = 3;
    static constexpr int32_t kDestinationColumn = 3;

private:
    BrDisplayPixelsProc fDisplayPixels;
    BrPixelMap fMap;
    void* fOwnedPixels = nullptr;
};
