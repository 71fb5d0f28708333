// The host's side of the dialog manager, as the application uses it.
#pragma once

#include "brindel/pixel_map.h"
#include "hostapp/suites/platform_suite.h"
#include "hostapp/suites/suite_registry.h"

#include <vector>

class QWidget;

namespace brhost {

class ColourEngine;

void registerDialogManager(SuiteRegistry& registry);
PlatformWindowServices dialogManagerWindowServices();
// Display pixels converts maps with the session's colour engine.
BrDisplayPixelsProc dialogManagerDisplayPixels(const ColourEngine* engine);
void setDialogManagerDocumentWindows(std::vector<QWidget*> windows);
// The item that ended the most recent outermost modal run; 0 when none ran
// since the last dialogManagerForgetLastEndItem (a call that opened no
// window must not report how the previous call ended).
int32_t dialogManagerLastEndItem();
void dialogManagerForgetLastEndItem();

} // namespace brhost
