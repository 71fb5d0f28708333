/*
 * Holds the out-of-line report GuardedDraw writes when a drawing body throws.
 */
#include "host/HostProcedureGuard.h"

#include "platform/SystemServices.h"

namespace host {

void ReportRunawayException() noexcept { platform::DebugOutput("runaway exception caught!\n"); }

} // namespace host
