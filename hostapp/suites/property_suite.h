// The property suite: the host version the plug-in checks.
#pragma once

#include "hostapp/suites/suite_registry.h"

#include <cstdint>

namespace brhost {

void registerPropertySuite(SuiteRegistry& registry, uint32_t packedVersion);

} // namespace brhost
