/*
 * Binds the application's dialog-manager entry points to the adm implementation, each one
 * forwarding to adm calls. The window-services table is filled with five adm callbacks. Display
 * pixels first hands adm the colour engine and then returns adm's procedure.
 */
#include "hostapp/app/dialog_manager.h"

#include "hostapp/adm/adm_suites.h"
#include "hostapp/adm/display_pixels.h"
#include "hostapp/adm/window_services.h"

namespace brhost {

void registerDialogManager(SuiteRegistry& registry) { adm::registerAdmSuites(registry); }

PlatformWindowServices dialogManagerWindowServices() {
    // Fields not assigned below keep their PlatformWindowServices defaults.
    PlatformWindowServices w;
    w.getScreenPixel = adm::getScreenPixel;
    w.getWindowContext = adm::getWindowContext;
    w.releaseWindowContext = adm::releaseWindowContext;
    w.installMouseWatch = adm::installMouseWatch;
    w.removeMouseWatch = adm::removeMouseWatch;
    return w;
}

BrDisplayPixelsProc dialogManagerDisplayPixels(const ColourEngine* engine) {
    adm::setDisplayEngine(engine);
    return adm::displayPixels;
}

void setDialogManagerDocumentWindows(std::vector<QWidget*> windows) {
    adm::setDocumentWindows(std::move(windows));
}

int32_t dialogManagerLastEndItem() { return adm::lastModalEndItem(); }

void dialogManagerForgetLastEndItem() { adm::forgetLastModalEndItem(); }

} // namespace brhost
