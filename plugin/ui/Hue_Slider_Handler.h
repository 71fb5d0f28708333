// The channel slider (item 1038): shows the current selector's slider
// bitmap between two arrow marks that point at the knob row, and turns
// presses and drags into a slider value for the window. The knob position
// is the item's integer value, 0 at the top.
#pragma once

#include "ui/Copy_Bit_Map.h"
#include "ui/Custom_Draw_Control.h"

class Hue_Slider_Handler : public Custom_Draw_Control, public Copy_Bit_Map {
public:
    // Throws -50 without a display-pixels routine.
    Hue_Slider_Handler(Dialog_Runner* window, int32_t itemId, BrDisplayPixelsProc displayPixels);

    bool Track(BrADMTrackerRef tracker) override;
    void Draw(BrADMDrawerRef drawer) override;

    int32_t Knob() const;
    void SetKnob(int32_t knob);

    // Where the bitmap lies in the item.
    static constexpr int32_t kImageTop = 3;
    static constexpr int32_t kImageLeft = 6;
    // The width of each arrow margin.
    static constexpr int32_t kArrowMargin = 5;

private:
    // Up and Down move the knob one row, ten with Shift; Home and End go to
    // the top and the bottom; all commit as a drag does. False for other keys.
    bool TrackKey(BrADMTrackerRef tracker);
    // The knob moves there and the window takes the slider position.
    void CommitKnob(int32_t knob);
};
