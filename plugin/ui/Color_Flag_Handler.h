// The colour field (item 1037): shows the current selector's 256 x 256
// bitmap inside a 3-pixel band, with a ring marker on the chosen pixel, and
// turns presses and drags into a marker position for the window.
#pragma once

#include "ui/Copy_Bit_Map.h"
#include "ui/Custom_Draw_Control.h"

class Color_Flag_Handler : public Custom_Draw_Control, public Copy_Bit_Map {
public:
    // Throws -50 without a display-pixels routine.
    Color_Flag_Handler(Dialog_Runner* window, int32_t itemId, BrDisplayPixelsProc displayPixels);

    bool Track(BrADMTrackerRef tracker) override;
    void Draw(BrADMDrawerRef drawer) override;

    // The marker, in bitmap pixels (0..255 each).
    int32_t MarkerColumn() const { return fMarkerColumn; }
    int32_t MarkerRow() const { return fMarkerRow; }
    void SetMarker(int32_t column, int32_t row);

    // The band between the item's edge and the bitmap.
    static constexpr int32_t kBorder = 3;

private:
    // Arrows move the marker one pixel, ten with Shift, committing as a drag
    // does; false for other keys.
    bool TrackKey(BrADMTrackerRef tracker);
    // The marker moves there and the window takes the plane position.
    void CommitMarker(int32_t column, int32_t row);

    int16_t fMarkerColumn = 0;
    int16_t fMarkerRow = 0;
};
