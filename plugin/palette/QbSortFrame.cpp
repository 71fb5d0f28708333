/*
 * Draws the frame of the sort-order icons: after the control's default drawing, each sort icon
 * found in the window gets an outline in the background colour, then the icon of the picker's
 * current order is outlined in black.
 */
#include "palette/QbSortFrame.h"

#include "host/AdmSuiteTable.h"
#include "resources/PickerItems.h"
#include "ui/Dialog_Runner.h"
#include "ui/Window_Links.h"

// Example: an icon at top 10, left 20, bottom 26, right 36 gives the rectangle 8, 18, 27, 38.
BrRect QbSortFrame::IconOutline(const BrRect& icon) {
    // The drawer outlines inside the rectangle, so its far edges lie one
    // pixel beyond the outline's.
    return BrRect{icon.top - 2, icon.left - 2, icon.bottom + 1, icon.right + 2};
}

void QbSortFrame::Draw(BrADMDrawerRef drawer) {
    const BrADMItemSuite& items = adm::Item();
    const BrADMDrawerSuite& draw = adm::Drawer();
    items.defaultDraw(fItem, drawer);
    Dialog_Runner* window = Dialog_Runner::FromItem(fItem);
    if (window == nullptr) return;
    BrRect frame{};
    GetRect(&frame, false);
    // Converts an icon's bounds to the frame's coordinates by subtracting the frame's top-left
    // corner; returns false when the window lacks the item, so that icon is skipped.
    auto iconBounds = [&](int32_t id, BrRect* icon) {
        BrADMItemRef item = window->GetItem(id);
        if (item == nullptr) return false;
        items.getBoundsRect(item, icon);
        *icon = BrRect{icon->top - frame.top, icon->left - frame.left, icon->bottom - frame.top,
                       icon->right - frame.left};
        return true;
    };
    draw.setColor(drawer, BR_ADM_COLOUR_BACKGROUND);
    for (int32_t id = PickerItem::kFirstSortIcon; id <= PickerItem::kLastSortIcon; ++id) {
        BrRect icon{};
        if (!iconBounds(id, &icon)) continue;
        const BrRect outline = IconOutline(icon);
        draw.drawRect(drawer, &outline);
    }
    const Picker_Window_Link* picker = PickerWindow();
    int32_t order = picker == nullptr ? 0 : picker->PaletteOrder();
    // An order outside 0..(last icon − first icon), or no picker window, marks the first icon.
    if (order < 0 || order > PickerItem::kLastSortIcon - PickerItem::kFirstSortIcon) order = 0;
    BrRect icon{};
    if (!iconBounds(PickerItem::kFirstSortIcon + order, &icon)) return;
    const BrRect outline = IconOutline(icon);
    draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
    draw.drawRect(drawer, &outline);
}
