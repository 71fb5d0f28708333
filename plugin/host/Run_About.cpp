/*
 * Builds the About dialog and wires up its items. OK ends the modal loop through Dialog_Runner.
 * The maker button and the picture go to AboutNotifier, which finds this object from the item and
 * calls ItemHit to open a web page.
 */
#include "host/Run_About.h"

#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "host/WebPages.h"
#include "resources/AboutItems.h"
#include "resources/ResourceIds.h"

#include <initializer_list>

Run_About::Run_About(BrPluginRef plugin) : Dialog_Runner(plugin) {
    Create(plugin, "About Brindel", resources::kAboutDialogId);
    if (fDialog == nullptr) return;
    const BrADMItemSuite& items = adm::Item();
    adm::Dialog().show(fDialog, false);
    if (BrADMItemRef ok = GetItem(AboutItem::kOk))
        items.setNotifyProc(ok, &Dialog_Runner::EndModalNotifier);
    for (int32_t id : {AboutItem::kMakerButton, AboutItem::kPicture}) {
        if (BrADMItemRef item = GetItem(id)) items.setNotifyProc(item, &AboutNotifier);
    }
}

bool Run_About::ItemHit(int32_t itemId) {
    if (itemId == AboutItem::kMakerButton) host::OpenWebPage(fPlugin, 1);
    else if (itemId == AboutItem::kPicture) host::OpenWebPage(fPlugin, 0);
    return true;
}

void Run_About::AboutNotifier(BrADMItemRef item, BrADMNotifierRef notifier) {
    host::GuardedCall([&] {
        if (!adm::Notifier().isNotifierType(notifier, BR_ADM_USER_CHANGED)) return;
        auto* about = dynamic_cast<Run_About*>(FromItem(item));
        if (about == nullptr) return;
        const int32_t id = adm::Item().getId(item);
        // ItemHit here always answers true, so the default notification and EndModal run only for
        // an override that answers false.
        if (about->ItemHit(id)) return;
        adm::Item().defaultNotify(item, notifier);
        about->EndModal(id, false);
    });
}
