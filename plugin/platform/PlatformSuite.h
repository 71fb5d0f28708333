// The host's Platform Suite: window-system services the plug-in cannot take
// from the operating system itself on this platform.
#pragma once

#include "brindel/platform_suite.h"

namespace platform {

// The suite, acquired through the current basic suite when first needed;
// null when the host has none (callers then do without the service).
const BrPlatformSuite* Suite() noexcept;

} // namespace platform
