/*
 * Builds radio groups on demand from a dialog's items: each unbroken run of radio buttons in item
 * order is one group, and any other item ends the run. The groups drive keyboard behaviour. Only
 * one button per group takes Tab focus, and a move steps through its group with wraparound,
 * skipping hidden and disabled buttons.
 */
#include "hostapp/adm/radio_groups.h"

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/item_widget.h"

#include <QAbstractButton>

#include <algorithm>
#include <vector>

namespace brhost::adm {
namespace {

bool isRadio(const ItemWidget* item) { return item->kind() == BR_ITEM_RADIO_BUTTON; }

// The groups of a dialog: each run of radio buttons in template order.
std::vector<std::vector<ItemWidget*>> radioGroups(const AdmDialog* dialog) {
    std::vector<std::vector<ItemWidget*>> groups;
    bool inRun = false;
    for (ItemWidget* item : dialog->items()) {
        if (!isRadio(item)) {
            inRun = false;
            continue;
        }
        if (!inRun) groups.emplace_back();
        inRun = true;
        groups.back().push_back(item);
    }
    return groups;
}

// An item with a native button answers that button; other items answer the item widget itself.
QWidget* buttonOf(ItemWidget* item) { return item->nativeWidget() ? item->nativeWidget() : item; }

} // namespace

void refreshRadioTabStops(AdmDialog* dialog) {
    if (!dialog) return;
    for (const auto& group : radioGroups(dialog)) {
        const auto selected = std::find_if(group.begin(), group.end(),
                                           [](ItemWidget* b) { return b->booleanValue(); });
        // The selected button is the group's Tab stop, or the first button when none is selected.
        // The others take focus by click but not by Tab.
        const ItemWidget* stop = selected != group.end() ? *selected : group.front();
        for (ItemWidget* button : group)
            buttonOf(button)->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void moveRadioChoice(ItemWidget* from, int step) {
    if (!from || !isRadio(from)) return;
    for (const auto& group : radioGroups(from->dialog())) {
        const auto at = std::find(group.begin(), group.end(), from);
        if (at == group.end()) continue;
        const int size = int(group.size());
        int index = int(at - group.begin());
        // Up to size-1 moves are tried; if none lands on a visible, enabled button, nothing
        // changes.
        for (int tried = 1; tried < size; ++tried) {
            // The double modulo keeps the index in range for negative steps: from index 0 in a
            // group of 3, a step of -1 gives ((0-1)%3+3)%3 = 2.
            index = ((index + step) % size + size) % size;
            ItemWidget* next = group[size_t(index)];
            if (!next->isVisibleTo(next->dialog()) || !next->isEnabled()) continue;
            QWidget* button = buttonOf(next);
            button->setFocus(Qt::OtherFocusReason);
            // A native button is clicked so its own click handling selects it as a user's click
            // would; a widget that is not a button only gets the focus.
            if (auto* native = qobject_cast<QAbstractButton*>(button)) native->click();
            return;
        }
        // The item was found in this group, so the search ends even when no other button
        // qualified.
        return;
    }
}

} // namespace brhost::adm
