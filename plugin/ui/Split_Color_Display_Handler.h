// Two colours side by side, framed in black: the left one against the right
// one. A press picks a half; a release inside that half makes its colour the
// one being edited (picker window only). The records belong to the owner.
#pragma once

#include "ui/Custom_Draw_Control.h"

class Split_Color_Display_Handler : public Custom_Draw_Control {
public:
    // Both colours unset (nothing is filled or applied until the owner sets
    // them); the left half pressed.
    Split_Color_Display_Handler(Dialog_Runner* window, int32_t itemId)
        : Custom_Draw_Control(window, itemId) {}
    ~Split_Color_Display_Handler() override = default;

    void Draw(BrADMDrawerRef drawer) override;
    bool Track(BrADMTrackerRef tracker) override;

    void SetColors(const ColorRecord* left, const ColorRecord* right) {
        fLeft = left;
        fRight = right;
    }
    const ColorRecord* LeftColor() const { return fLeft; }
    const ColorRecord* RightColor() const { return fRight; }

protected:
    Split_Color_Display_Handler(Dialog_Runner* window, int32_t itemId, const ColorRecord* left,
                                const ColorRecord* right)
        : Custom_Draw_Control(window, itemId), fLeft(left), fRight(right) {}

    // A press picked a half (the right one when right).
    virtual void PressHalf(bool right) { fRightPressed = right; }
    // Whether a release in the pressed half applies its colour.
    virtual bool ReleaseApplies(BrADMTrackerRef tracker) const { return true; }
    // True when a release at point lies in the pressed half (the middle
    // column belongs to both halves, the edges to the item).
    bool ReleasedInPressedHalf(const BrPoint& point);
    const ColorRecord* PressedColor() const { return fRightPressed ? fRight : fLeft; }
    // Fills the two halves of rect, split at its middle.
    void FillHalves(BrADMDrawerRef drawer, const BrRect& rect) const;

    const ColorRecord* fLeft = nullptr;
    const ColorRecord* fRight = nullptr;
    bool fRightPressed = false;
};
