/*
 * Publishes the nine ADM suite tables in the host's suite registry, each under its name and
 * version constant. Every table is a static object returned by its accessor, so the registry holds
 * pointers that stay valid for the life of the program.
 */
#include "hostapp/adm/adm_suites.h"

namespace brhost::adm {

void registerAdmSuites(brhost::SuiteRegistry& registry) {
    registry.add(BR_ADM_BASIC_SUITE, BR_ADM_BASIC_SUITE_VERSION, basicSuite());
    registry.add(BR_ADM_DIALOG_SUITE, BR_ADM_DIALOG_SUITE_VERSION, dialogSuite());
    registry.add(BR_ADM_ITEM_SUITE, BR_ADM_ITEM_SUITE_VERSION, itemSuite());
    registry.add(BR_ADM_NOTIFIER_SUITE, BR_ADM_NOTIFIER_SUITE_VERSION, notifierSuite());
    registry.add(BR_ADM_TRACKER_SUITE, BR_ADM_TRACKER_SUITE_VERSION, trackerSuite());
    registry.add(BR_ADM_DRAWER_SUITE, BR_ADM_DRAWER_SUITE_VERSION, drawerSuite());
    registry.add(BR_ADM_LIST_SUITE, BR_ADM_LIST_SUITE_VERSION, listSuite());
    registry.add(BR_ADM_ENTRY_SUITE, BR_ADM_ENTRY_SUITE_VERSION, entrySuite());
    registry.add(BR_ADM_FOCUS_SUITE, BR_ADM_FOCUS_SUITE_VERSION, focusSuite());
}

} // namespace brhost::adm
