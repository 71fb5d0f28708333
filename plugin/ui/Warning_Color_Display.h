// A warning's swatch: the colour that would cure the warning (in gamut, web
// safe, inside the HVC range). The control draws on the item after the
// warning's icon; the icon reports its clicks here too, so a click on either
// applies the colour (in the picker window; elsewhere clicks do nothing).
#pragma once

#include "ui/Simple_Color_Display.h"

class Warning_Color_Display : public Simple_Color_Display {
public:
    // Binds the swatch item iconId + 1 and the icon item for tracking; throws
    // kItemMisuse when either is missing or already bound.
    Warning_Color_Display(Dialog_Runner* window, int32_t iconId, const ColorRecord* colour);
    // Leaves the icon item unbound too.
    ~Warning_Color_Display() override;

    // Shows or hides the icon and the swatch together.
    void Show(bool show);
    bool IsShown() const;

private:
    BrADMItemRef fIcon = nullptr;
};
