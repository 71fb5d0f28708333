/*
 * Draws a triangle item open or closed from the item's boolean value, dimmed when disabled. On a
 * click released inside, it calls a Picker_Window_Link member function.
 */
#include "ui/Disclosure_Triangle.h"

#include "host/AdmSuiteTable.h"
#include "ui/Window_Links.h"

Disclosure_Triangle::Disclosure_Triangle(Dialog_Runner* window, int32_t itemId, Handler handler)
    : Custom_Draw_Control(window, itemId), fHandler(handler) {}

void Disclosure_Triangle::Draw(BrADMDrawerRef drawer) {
    const BrADMDrawerSuite& draw = adm::Drawer();
    const BrADMItemSuite& items = adm::Item();
    draw.clear(drawer);
    draw.setColor(drawer, items.isEnabled(fItem) ? BR_ADM_COLOUR_BLACK : BR_ADM_COLOUR_DISABLED);
    BrRect local{};
    GetRect(&local, true);
    if (items.getBooleanValue(fItem)) draw.drawOpenArrow(drawer, &local);
    else draw.drawClosedArrow(drawer, &local);
}

bool Disclosure_Triangle::Track(BrADMTrackerRef tracker) {
    // Track always answers true. The triangle does not change its own value here, so opening is
    // left to the handler or to SetOpen.
    if (!ClickReleasedInside(tracker)) return true;
    if (Picker_Window_Link* window = PickerWindow(); window != nullptr && fHandler != nullptr)
        (window->*fHandler)();
    return true;
}

bool Disclosure_Triangle::IsOpen() const { return adm::Item().getBooleanValue(fItem) != 0; }

void Disclosure_Triangle::SetOpen(bool open) { adm::Item().setBooleanValue(fItem, open ? 1 : 0); }

void Disclosure_Triangle::Enable(bool enable) { adm::Item().enable(fItem, enable ? 1 : 0); }
