#include "ui/QbIcon.h"

#include "host/AdmSuiteTable.h"
#include "picker/BrindelUI.h"

void QbIcon::Draw(BrADMDrawerRef drawer) {
    adm::Item().defaultDraw(fItem, drawer);
}

bool QbIcon::Track(BrADMTrackerRef tracker) {
    if (!ClickReleasedInside(tracker)) return true;
    if (BrindelUI* window = PickerWindow())
        window->SetPaletteOrder(adm::Item().getId(fItem) - kFirstIcon);
    return true;
}
