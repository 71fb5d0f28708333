// The palette panel's two-colour swatch: the pressed half becomes the
// selected half, which stays and is outlined. A plain click only moves the
// outline; releasing with the Alt modifier also applies the selected half's
// colour (picker window only). The records belong to the owner.
#pragma once

#include "ui/Split_Color_Display_Handler.h"

class QbDualColorSwatch : public Split_Color_Display_Handler {
public:
    // The left half selected.
    QbDualColorSwatch(Dialog_Runner* window, int32_t itemId, const ColorRecord* left,
                      const ColorRecord* right)
        : Split_Color_Display_Handler(window, itemId, left, right) {}
    ~QbDualColorSwatch() override = default;

    void Draw(BrADMDrawerRef drawer) override;

    bool IsRightSelected() const { return fRightPressed; }
    // Selects a half; redraws when it changes.
    void SelectRight(bool right);

    // The host modifier a release needs to apply the colour.
    static constexpr int32_t kApplyModifier = BR_ADM_MODIFIER_ALT;

protected:
    void PressHalf(bool right) override { SelectRight(right); }
    bool ReleaseApplies(BrADMTrackerRef tracker) const override;
};
