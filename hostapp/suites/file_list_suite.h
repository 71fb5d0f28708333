// The file-list suite: web addresses open in the user's browser.
#pragma once

#include "hostapp/suites/suite_registry.h"

#include <functional>
#include <string>

namespace brhost {

// Opens a checked web address; answers false when it could not.
using UrlOpener = std::function<bool(const std::string& url)>;

// Only http, https and mailto addresses reach the opener; the default opener
// is the desktop's (QDesktopServices).
void registerFileListSuite(SuiteRegistry& registry, UrlOpener opener = {});

} // namespace brhost
