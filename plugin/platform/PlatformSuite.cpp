/*
 * Looks up the host's Platform Suite through a guarded host call, with null as that call's
 * fallback value.
 */
#include "platform/PlatformSuite.h"

#include "host/GlobalSuites.h"
#include "host/HostProcedureGuard.h"

namespace platform {

const BrPlatformSuite* Suite() noexcept {
    return host::GuardedCall<const BrPlatformSuite*>(
        nullptr, [] { return &host::PlatformSuite().Get<BrPlatformSuite>(); });
}

} // namespace platform
