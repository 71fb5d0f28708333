// One colour, framed in black. The record belongs to the owner, who changes
// it and asks for a redraw; the display never copies it. A click released
// inside makes the colour the one being edited, in the picker window only.
#pragma once

#include "ui/Custom_Draw_Control.h"

class Simple_Color_Display : public Custom_Draw_Control {
public:
    ~Simple_Color_Display() override = default;

    void Draw(BrADMDrawerRef drawer) override;
    // Only the release counts: a press outside released inside applies the
    // colour, a press inside released outside does nothing.
    bool Track(BrADMTrackerRef tracker) override;

    const ColorRecord* Color() const { return fColor; }
    void SetColor(const ColorRecord* colour) { fColor = colour; }

protected:
    // colour may be null until the owner sets it; nothing is filled then.
    Simple_Color_Display(Dialog_Runner* window, int32_t itemId, const ColorRecord* colour)
        : Custom_Draw_Control(window, itemId), fColor(colour) {}

private:
    const ColorRecord* fColor;
};
