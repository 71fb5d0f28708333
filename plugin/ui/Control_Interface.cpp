/*
 * Forwards simple requests to the bound item; each one does nothing while the control has no item.
 */
#include "ui/Control_Interface.h"

#include "host/AdmSuiteTable.h"

void Control_Interface::Redraw() {
    if (fItem != nullptr) adm::Item().invalidate(fItem);
}

void Control_Interface::GetRect(BrRect* rect, bool local) {
    // The output is zeroed before the item check, so an unbound control reports an empty
    // rectangle. Bounds {10, 20, 50, 80} give local {0, 0, 40, 60}.
    if (rect == nullptr) return;
    *rect = BrRect{0, 0, 0, 0};
    if (fItem == nullptr) return;
    BrRect bounds{};
    adm::Item().getBoundsRect(fItem, &bounds);
    *rect = local ? BrRect{0, 0, bounds.bottom - bounds.top, bounds.right - bounds.left} : bounds;
}

void Control_Interface::SetMaxTextLength(int32_t length) {
    if (fItem != nullptr) adm::Item().setMaxTextLength(fItem, length);
}

void Control_Interface::SetUnits(int32_t units) {
    if (fItem != nullptr) adm::Item().setUnits(fItem, units);
}

void Control_Interface::SetFloatToTextProc(BrADMItemFloatToTextProc proc) {
    if (fItem != nullptr) adm::Item().setFloatToTextProc(fItem, proc);
}

void Control_Interface::SetTextToFloatProc(BrADMItemTextToFloatProc proc) {
    if (fItem != nullptr) adm::Item().setTextToFloatProc(fItem, proc);
}
