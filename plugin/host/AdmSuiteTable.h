// The eight dialog-manager suites. They are acquired on first use and kept
// for the life of the module: dialogs, items and drawing need them in every
// call, and the host keeps them valid while the module is loaded.
#pragma once

#include "brindel/adm_basic.h"
#include "brindel/adm_dialog.h"
#include "brindel/adm_drawer.h"
#include "brindel/adm_events.h"
#include "brindel/adm_item.h"
#include "brindel/adm_list.h"
#include "host/HostSuite.h"

struct AdmSuiteTable {
    HostSuite basic{BR_ADM_BASIC_SUITE, BR_ADM_BASIC_SUITE_VERSION};
    HostSuite dialog{BR_ADM_DIALOG_SUITE, BR_ADM_DIALOG_SUITE_VERSION};
    HostSuite item{BR_ADM_ITEM_SUITE, BR_ADM_ITEM_SUITE_VERSION};
    HostSuite notifier{BR_ADM_NOTIFIER_SUITE, BR_ADM_NOTIFIER_SUITE_VERSION};
    HostSuite tracker{BR_ADM_TRACKER_SUITE, BR_ADM_TRACKER_SUITE_VERSION};
    HostSuite drawer{BR_ADM_DRAWER_SUITE, BR_ADM_DRAWER_SUITE_VERSION};
    HostSuite list{BR_ADM_LIST_SUITE, BR_ADM_LIST_SUITE_VERSION};
    HostSuite entry{BR_ADM_ENTRY_SUITE, BR_ADM_ENTRY_SUITE_VERSION};
};

namespace adm {

// The module's table (created on first use, never released).
AdmSuiteTable& Suites();

// Each throws the host's error (uint32_t) when the suite cannot be acquired.
inline const BrADMBasicSuite& Basic() { return Suites().basic.Get<BrADMBasicSuite>(); }
inline const BrADMDialogSuite& Dialog() { return Suites().dialog.Get<BrADMDialogSuite>(); }
inline const BrADMItemSuite& Item() { return Suites().item.Get<BrADMItemSuite>(); }
inline const BrADMNotifierSuite& Notifier() { return Suites().notifier.Get<BrADMNotifierSuite>(); }
inline const BrADMTrackerSuite& Tracker() { return Suites().tracker.Get<BrADMTrackerSuite>(); }
inline const BrADMDrawerSuite& Drawer() { return Suites().drawer.Get<BrADMDrawerSuite>(); }
inline const BrADMListSuite& List() { return Suites().list.Get<BrADMListSuite>(); }
inline const BrADMEntrySuite& Entry() { return Suites().entry.Get<BrADMEntrySuite>(); }

// Forgets the acquired tables without releasing them: for a test that
// replaces the host behind the module.
void ForgetSuites();

} // namespace adm
