#include "ui/QbIcon.h"

#include "host/AdmSuiteTable.h"
#include "picker/BrindelUI.h"
#include "ui/Disclosure_Triangle.h"

void QbIcon::Draw(BrADMDrawerRef drawer) {
    adm::Item().defaultDraw(fItem, drawer);
}

bool QbIcon::Track(BrADMTrackerRef tracker) {
    const BrADMTrackerSuite& track = adm::Tracker();
    if (track.getAction(tracker) != BR_ADM_ACTION_BUTTON_RELEASED) return true;
    BrPoint point{};
    track.getPoint(tracker, &point);
    BrRect local{};
    GetRect(&local, true);
    if (!ReleasedInside(local, point)) return true;
    if (BrindelUI* window = PickerWindow())
        window->SetPaletteOrder(adm::Item().getId(fItem) - kFirstIcon);
    return true;
}
