#include "ui/Control_Runner.h"

#include "host/AdmSuiteTable.h"
#include "picker/BrindelUI.h"
#include "ui/Dialog_Runner.h"

#include <cstring>

Control_Runner::Control_Runner(Dialog_Runner* window, int32_t itemId) {
    BrADMItemRef item = window == nullptr ? nullptr : window->GetItem(itemId);
    if (item == nullptr) throw kItemMisuse;
    const BrADMItemSuite& items = adm::Item();
    if (items.getUserData(item) != nullptr) throw kItemMisuse;
    fItem = item;
    items.setUserData(item, AsUserData());
    items.setDestroyProc(item, &DestroyProc);
    items.setNotifyProc(item, &NotifyProc);
    items.setTrackProc(item, &TrackProc);
}

Control_Runner::~Control_Runner() {
    Unbind();
}

void Control_Runner::Unbind() noexcept {
    if (fItem == nullptr) return;
    try {
        const BrADMItemSuite& items = adm::Item();
        items.setUserData(fItem, nullptr);
        items.setDestroyProc(fItem, nullptr);
        items.setNotifyProc(fItem, nullptr);
        items.setTrackProc(fItem, nullptr);
    } catch (...) {
        // The suite is gone; the host cannot call us through the item either.
    }
    fItem = nullptr;
}

bool Control_Runner::Track(BrADMTrackerRef tracker) {
    return adm::Item().defaultTrack(fItem, tracker) != 0;
}

BrindelUI* Control_Runner::PickerWindow() const {
    return dynamic_cast<BrindelUI*>(Dialog_Runner::FromItem(fItem));
}

Control_Runner* Control_Runner::OfItem(BrADMItemRef item) {
    return dynamic_cast<Control_Runner*>(Item_Binding::OfItem(item));
}

BrBool Control_Runner::TrackProc(BrADMItemRef item, BrADMTrackerRef tracker) {
    try {
        Control_Runner* control = OfItem(item);
        return control != nullptr && control->Track(tracker) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void Control_Runner::NotifyProc(BrADMItemRef item, BrADMNotifierRef notifier) {
    try {
        Control_Runner* control = OfItem(item);
        if (control == nullptr) return;
        if (adm::Notifier().isNotifierType(notifier, BR_ADM_TEXT_SELECTION_CHANGED)) return;
        control->Notify(notifier);
    } catch (...) {
    }
}

void Control_Runner::DestroyProc(BrADMItemRef item) {
    try {
        delete OfItem(item);
    } catch (...) {
    }
}
