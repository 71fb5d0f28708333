/*
 * Binds a control object to a dialog item through the item's user data and static host procedures.
 * TrackProc, NotifyProc and DestroyProc find the control again with OfItem, then forward to its
 * virtual Track or Notify or delete it, each inside a host guard. Unbind, called from the
 * destructor, clears the user data and procedures so the host stops calling into the object.
 * BindTracking lets a second item share the control for tracking only.
 */
#include "ui/Control_Runner.h"

#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "ui/Dialog_Runner.h"
#include "ui/Window_Links.h"

#include <cstring>

Control_Runner::Control_Runner(Dialog_Runner* window, int32_t itemId) {
    BrADMItemRef item = window == nullptr ? nullptr : window->GetItem(itemId);
    if (item == nullptr) ThrowItemMisuse();
    const BrADMItemSuite& items = adm::Item();
    // Binding an item that already has user data is refused, so one item never reports to two
    // controls.
    if (items.getUserData(item) != nullptr) ThrowItemMisuse();
    fItem = item;
    items.setUserData(item, AsUserData());
    items.setDestroyProc(item, &DestroyProc);
    items.setNotifyProc(item, &NotifyProc);
    items.setTrackProc(item, &TrackProc);
}

Control_Runner::~Control_Runner() { Unbind(); }

void Control_Runner::Unbind() noexcept {
    if (fItem == nullptr) return;
    // When the suite is gone the host cannot call us through the item either.
    host::GuardedCall([this] {
        const BrADMItemSuite& items = adm::Item();
        items.setUserData(fItem, nullptr);
        items.setDestroyProc(fItem, nullptr);
        items.setNotifyProc(fItem, nullptr);
        items.setTrackProc(fItem, nullptr);
    });
    // fItem is cleared even when the guarded calls could not run, so a second Unbind returns at
    // once.
    fItem = nullptr;
}

BrADMItemRef Control_Runner::BindTracking(Dialog_Runner* window, int32_t itemId) {
    BrADMItemRef item = window == nullptr ? nullptr : window->GetItem(itemId);
    if (item == nullptr) ThrowItemMisuse();
    const BrADMItemSuite& items = adm::Item();
    if (items.getUserData(item) != nullptr) ThrowItemMisuse();
    items.setUserData(item, AsUserData());
    items.setTrackProc(item, &TrackProc);
    return item;
}

void Control_Runner::UnbindTracking(BrADMItemRef item) noexcept {
    if (item == nullptr) return;
    host::GuardedCall([&] {
        const BrADMItemSuite& items = adm::Item();
        // The item is cleared only while it still reports to this control, which leaves another
        // binding alone.
        if (items.getUserData(item) != AsUserData()) return;
        items.setUserData(item, nullptr);
        items.setTrackProc(item, nullptr);
    });
}

bool Control_Runner::Track(BrADMTrackerRef tracker) {
    return adm::Item().defaultTrack(fItem, tracker) != 0;
}

Picker_Window_Link* Control_Runner::PickerWindow() const {
    return dynamic_cast<Picker_Window_Link*>(Dialog_Runner::FromItem(fItem));
}

Libraries_Window_Link* Control_Runner::LibrariesWindow() const {
    return dynamic_cast<Libraries_Window_Link*>(Dialog_Runner::FromItem(fItem));
}

Control_Runner* Control_Runner::OfItem(BrADMItemRef item) {
    // Null when the item has no binding, or has a binding that is not a control.
    return dynamic_cast<Control_Runner*>(Item_Binding::OfItem(item));
}

BrBool Control_Runner::TrackProc(BrADMItemRef item, BrADMTrackerRef tracker) {
    return host::GuardedTrack([&] {
        Control_Runner* control = OfItem(item);
        return control != nullptr && control->Track(tracker);
    });
}

void Control_Runner::NotifyProc(BrADMItemRef item, BrADMNotifierRef notifier) {
    host::GuardedCall([&] {
        Control_Runner* control = OfItem(item);
        if (control == nullptr) return;
        // Text selection changes are dropped here, so Notify overrides never see them.
        if (adm::Notifier().isNotifierType(notifier, BR_ADM_TEXT_SELECTION_CHANGED)) return;
        control->Notify(notifier);
    });
}

void Control_Runner::DestroyProc(BrADMItemRef item) {
    // Deleting runs the control's destructor, which unbinds the item.
    host::GuardedCall([&] { delete OfItem(item); });
}
