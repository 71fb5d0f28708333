/*
 * Lets the host draw the icon and, on a release inside it, sets the picker window's palette order
 * from the icon's offset from the first icon id.
 */
#include "ui/QbIcon.h"

#include "host/AdmSuiteTable.h"
#include "ui/Window_Links.h"

void QbIcon::Draw(BrADMDrawerRef drawer) { adm::Item().defaultDraw(fItem, drawer); }

bool QbIcon::Track(BrADMTrackerRef tracker) {
    // Every event is reported as handled, whether or not the release landed inside.
    if (!ClickReleasedInside(tracker)) return true;
    if (Picker_Window_Link* window = PickerWindow())
        window->SetPaletteOrder(adm::Item().getId(fItem) - kFirstIcon);
    return true;
}
