// A sort-order icon of the palette results: the host draws its picture; a
// click chooses the sort order of the icon's position.
#pragma once

#include "resources/PickerItems.h"
#include "ui/Custom_Draw_Control.h"

class QbIcon : public Custom_Draw_Control {
public:
    QbIcon(Dialog_Runner* window, int32_t itemId) : Custom_Draw_Control(window, itemId) {}
    ~QbIcon() override = default;

    void Draw(BrADMDrawerRef drawer) override;
    // A release inside the item sets sort order (item id - first icon id).
    bool Track(BrADMTrackerRef tracker) override;

    static constexpr int32_t kFirstIcon = PickerItem::kFirstSortIcon;
};
