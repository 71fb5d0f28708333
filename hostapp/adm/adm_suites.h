// The eight ADM suites and the focus suite as function tables, and their registration with the
// host's suite registry under the names and versions the plug-in asks for.
#pragma once

#include "brindel/adm_basic.h"
#include "brindel/adm_dialog.h"
#include "brindel/adm_drawer.h"
#include "brindel/adm_events.h"
#include "brindel/adm_item.h"
#include "brindel/adm_keyboard.h"
#include "brindel/adm_list.h"

#include "hostapp/suites/suite_registry.h"

namespace brhost::adm {

const BrADMBasicSuite* basicSuite();
const BrADMDialogSuite* dialogSuite();
const BrADMItemSuite* itemSuite();
const BrADMNotifierSuite* notifierSuite();
const BrADMTrackerSuite* trackerSuite();
const BrADMDrawerSuite* drawerSuite();
const BrADMListSuite* listSuite();
const BrADMEntrySuite* entrySuite();
const BrADMFocusSuite* focusSuite();

void registerAdmSuites(brhost::SuiteRegistry& registry);

} // namespace brhost::adm

namespace brhost {
using adm::registerAdmSuites;
}
