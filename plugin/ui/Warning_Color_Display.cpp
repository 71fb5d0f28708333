/*
 * Pairs a warning icon with the swatch item one id after it. The swatch is the inherited display;
 * the icon is bound for tracking only, unbound on destruction, and shown or hidden with the
 * swatch.
 */
#include "ui/Warning_Color_Display.h"

#include "host/AdmSuiteTable.h"

Warning_Color_Display::Warning_Color_Display(Dialog_Runner* window, int32_t iconId,
                                             const ColorRecord* colour)
    : Simple_Color_Display(window, iconId + 1, colour) {
    fIcon = BindTracking(window, iconId);
}

Warning_Color_Display::~Warning_Color_Display() { UnbindTracking(fIcon); }

void Warning_Color_Display::Show(bool show) {
    const BrADMItemSuite& items = adm::Item();
    items.show(fIcon, show ? 1 : 0);
    items.show(fItem, show ? 1 : 0);
}

// Visibility is read from the swatch alone.
bool Warning_Color_Display::IsShown() const { return adm::Item().isVisible(fItem) != 0; }
