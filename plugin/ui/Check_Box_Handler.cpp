/*
 * Binds a check box item to a plain function handler. The host keeps the box's state, which
 * IsChecked and SetChecked read and write as the item's boolean value, where nonzero means
 * checked.
 */
#include "ui/Check_Box_Handler.h"

#include "host/AdmSuiteTable.h"
#include "ui/Window_Links.h"

Check_Box_Handler::Check_Box_Handler(Dialog_Runner* window, int32_t itemId, Handler handler)
    : Control_Runner(window, itemId), fHandler(handler) {}

void Check_Box_Handler::Notify(BrADMNotifierRef notifier) {
    if (!adm::Notifier().isNotifierType(notifier, BR_ADM_USER_CHANGED)) return;
    Picker_Window_Link* window = PickerWindow();
    // Outside the picker window the handler still runs, with a null hub.
    if (fHandler != nullptr) fHandler(window != nullptr ? window->Hub() : nullptr, this);
}

bool Check_Box_Handler::IsChecked() const { return adm::Item().getBooleanValue(fItem) != 0; }

void Check_Box_Handler::SetChecked(bool checked) {
    adm::Item().setBooleanValue(fItem, checked ? 1 : 0);
}
