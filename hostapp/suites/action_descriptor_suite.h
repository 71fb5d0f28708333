// The action descriptor suite: descriptors the plug-in makes and frees. The
// host keeps the set of live ones, so a stale or foreign reference answers an
// error instead of touching freed memory, and leaks can be reported.
#pragma once

#include "hostapp/store/descriptor.h"
#include "hostapp/suites/suite_registry.h"

#include "brindel/host_suites.h"

#include <cstddef>

namespace brhost {

void registerActionDescriptorSuite(SuiteRegistry& registry);

// A new descriptor the plug-in owns (frees through the suite).
BrDescriptorRef newDescriptorRef(Descriptor descriptor);
// The descriptor behind a live reference, or null.
Descriptor* descriptorFromRef(BrDescriptorRef ref);
// Descriptors made and not yet freed.
size_t liveDescriptors();

} // namespace brhost
