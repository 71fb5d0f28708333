// The frame around the six sort-order icons: a black outline marks the icon
// of the current order, the others' outlines are drawn away.
#pragma once

#include "ui/Custom_Draw_Control.h"

class QbSortFrame : public Custom_Draw_Control {
public:
    QbSortFrame(Dialog_Runner* window, int32_t itemId) : Custom_Draw_Control(window, itemId) {}
    ~QbSortFrame() override = default;

    void Draw(BrADMDrawerRef drawer) override;

    // The outline around an icon of those bounds, both in the frame's
    // coordinates: from two pixels left of and above the icon to one pixel
    // past its right edge and level with its bottom edge. The current
    // order's is drawn black, the others in the background colour, so a
    // changed order leaves no old mark.
    static BrRect IconOutline(const BrRect& icon);
};
