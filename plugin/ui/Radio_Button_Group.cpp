/*
 * Binds a run of consecutive dialog items as one radio group: each item's user data points at the
 * group and its notify proc is ClickProc. The group, not the host, decides the selection;
 * ClickProc asks CanSelect and keeps only the standing choice lit. Unbind clears only the items
 * still bound to this group, both when construction fails and in the destructor.
 */
#include "ui/Radio_Button_Group.h"

#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "ui/Control_Runner.h"
#include "ui/Dialog_Runner.h"

Radio_Button_Group::Radio_Button_Group(Dialog_Runner* window, int32_t firstId, int32_t lastId)
    : fWindow(window) {
    // The arguments are checked before any item is touched, so a bad range binds nothing.
    if (firstId < 0 || lastId < 0 || lastId < firstId || window == nullptr) ThrowBadControlSetup();
    fFirst = firstId;
    fLast = lastId;
    try {
        // Bind throws on a missing item or one whose user data is already taken, for instance by a
        // control.
        for (int32_t id = firstId; id <= lastId; ++id) Bind(id);
    } catch (...) {
        // The destructor will not run: leave no item pointing at this group.
        Unbind();
        throw;
    }
    // The first button starts selected.
    Select(firstId);
}

Radio_Button_Group::~Radio_Button_Group() { Unbind(); }

void Radio_Button_Group::Bind(int32_t itemId) {
    BrADMItemRef item = fWindow->GetItem(itemId);
    if (item == nullptr) ThrowItemMisuse();
    const BrADMItemSuite& items = adm::Item();
    if (items.getUserData(item) != nullptr) ThrowItemMisuse();
    items.setUserData(item, AsUserData());
    items.setNotifyProc(item, &ClickProc);
    ++fBound;
}

void Radio_Button_Group::Unbind() noexcept {
    host::GuardedCall([this] {
        const BrADMItemSuite& items = adm::Item();
        for (int32_t id = fFirst; id <= fLast; ++id) {
            BrADMItemRef item = fWindow->GetItem(id);
            // Items bound to something else, including those Bind refused partway through, are
            // left as they are.
            if (item == nullptr || Item_Binding::OfItem(item) != this) continue;
            items.setUserData(item, nullptr);
            items.setNotifyProc(item, nullptr);
            items.setDestroyProc(item, nullptr);
        }
    });
    fBound = 0;
}

void Radio_Button_Group::SetButton(int32_t itemId, bool on) {
    if (BrADMItemRef item = fWindow->GetItem(itemId)) adm::Item().setBooleanValue(item, on ? 1 : 0);
}

void Radio_Button_Group::Select(int32_t itemId) {
    // The old button goes off before the new one comes on, so selecting the current id leaves it
    // on.
    SetButton(fSelected, false);
    SetButton(itemId, true);
    fSelected = itemId;
}

void Radio_Button_Group::ClickProc(BrADMItemRef item, BrADMNotifierRef notifier) {
    host::GuardedCall([&] {
        auto* group = dynamic_cast<Radio_Button_Group*>(Item_Binding::OfItem(item));
        if (group == nullptr) return;
        if (!adm::Notifier().isNotifierType(notifier, BR_ADM_USER_CHANGED)) return;
        const int32_t id = adm::Item().getId(item);
        // A click on the selected button, or a refused one, puts the display back on the selection
        // that stands.
        if (id == group->fSelected || !group->CanSelect(id)) {
            // The host may already have moved the dot to the clicked button;
            // show the selection that stands.
            if (id != group->fSelected) group->SetButton(id, false);
            group->SetButton(group->fSelected, true);
            return;
        }
        // The new button is lit before the old one is cleared, then fSelected records it.
        group->SetButton(id, true);
        group->SetButton(group->fSelected, false);
        group->fSelected = id;
    });
}
