// The descriptor registry suite over the host's registry (and its store).
#pragma once

#include "hostapp/store/descriptor_registry.h"
#include "hostapp/suites/suite_registry.h"

namespace brhost {

// The registry must outlive every plug-in call.
void registerDescriptorRegistrySuite(SuiteRegistry& suites, DescriptorRegistry& registry);

} // namespace brhost
