// The colour field and slider as the colour hub drives them: the current
// channel selector, the switch between channels, the redraw of both
// bitmaps, and the way a knob or marker move becomes the window's colour.
// The bitmaps themselves belong to the two controls (items 1037 and 1038);
// the views reach them by item id, so a control that is gone is simply
// skipped.
#pragma once

#include "selectors/Color_Selector.h"

#include <memory>

class Color_Flag_Handler;
class Hue_Slider_Handler;

class Selector_Views {
public:
    explicit Selector_Views(Selector_Owner& owner);
    ~Selector_Views();
    Selector_Views(const Selector_Views&) = delete;
    Selector_Views& operator=(const Selector_Views&) = delete;

    // Gives both controls their bitmaps (field 256 x 256, slider (control
    // width - 12) x 256). Answers false, making nothing, when either control
    // is missing. Throws -108 when the host refuses a buffer.
    bool MakePixelMaps();

    // The channel switch: makes the selector of the radio item, gives it the
    // "Only Web Colors" state and redraws. Answers false for an item outside
    // the channel buttons and when anything fails (the block refused
    // included); the previous selector then stays.
    bool CanSelect(int32_t radioItem);
    // The radio item of the current selector (0 before the first switch).
    int32_t CurrentChannel() const { return fChannel; }
    Color_Selector* Current() const { return fSelector.get(); }

    // Paints both bitmaps and puts knob and marker where the values say.
    void RedrawSelectorViews();
    // From the slider control: v = 255 - knob position.
    void SetSliderFromKnob(int32_t v);
    // From the field control: y = 255 - marker row, x = marker column.
    void SetPlaneFromMarker(int32_t y, int32_t x);
    // A guard around a change of the colour from elsewhere; null without a
    // selector.
    Color_Selector::UpdateCheck MakeUpdateCheck();
    // Passes "Only Web Colors" to the current selector.
    void SetWebOnly(bool webOnly);

    // The controls and their bitmaps; null when missing (a bitmap also when
    // it has no pixels yet).
    Color_Flag_Handler* PlaneControl() const;
    Hue_Slider_Handler* SliderControl() const;
    BrPixelMap* PlaneMap() const;
    BrPixelMap* SliderMap() const;

    static constexpr int32_t kPlaneSide = 256;
    // The slider's bitmap is this much narrower than its control.
    static constexpr int32_t kSliderMargin = 12;

private:
    Selector_Owner& fOwner;
    std::unique_ptr<Color_Selector> fSelector;
    int32_t fChannel = 0;
};
