// The Platform Suite. The window-bound entries (screen pixel, window
// contexts, mouse watch) belong to the dialog manager and are handed in; the
// rest (timers, message box, registry, module file name, debug output) are
// answered here from the host's configuration.
#pragma once

#include "brindel/platform_suite.h"
#include "hostapp/suites/host_config.h"
#include "hostapp/suites/suite_registry.h"

namespace brhost {

struct PlatformWindowServices {
    decltype(BrPlatformSuite::getScreenPixel) getScreenPixel = nullptr;
    decltype(BrPlatformSuite::getWindowContext) getWindowContext = nullptr;
    decltype(BrPlatformSuite::releaseWindowContext) releaseWindowContext = nullptr;
    decltype(BrPlatformSuite::installMouseWatch) installMouseWatch = nullptr;
    decltype(BrPlatformSuite::removeMouseWatch) removeMouseWatch = nullptr;
};

// Entries left null in windows answer "cannot" (false, null) instead.
void registerPlatformSuite(SuiteRegistry& registry, const HostConfig& config,
                           const PlatformWindowServices& windows);

} // namespace brhost
