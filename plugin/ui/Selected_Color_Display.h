// The selected colour: the colour being edited above (snapped when Only Web
// Colors is on, as its record says), the colour the host handed in below
// (never snapped). A click released on the lower half brings the incoming
// colour back, in the host's own space.
#pragma once

#include "host/PickerParams.h"
#include "ui/Custom_Draw_Control.h"

class Selected_Color_Display : public Custom_Draw_Control {
public:
    // state (not owned) may be null until the owner sets it; nothing is
    // filled or restored then.
    Selected_Color_Display(Dialog_Runner* window, int32_t itemId, const PickerColorState* state)
        : Custom_Draw_Control(window, itemId), fState(state) {}
    ~Selected_Color_Display() override = default;

    void Draw(BrADMDrawerRef drawer) override;
    bool Track(BrADMTrackerRef tracker) override;

    void SetState(const PickerColorState* state) { fState = state; }

private:
    // The lower half of an item of that local rectangle: left and top edges
    // in, right and bottom out.
    static BrRect LowerHalf(const BrRect& local);

    const PickerColorState* fState;
};
