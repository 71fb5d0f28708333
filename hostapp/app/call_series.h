// More than one plug-in call in one host process (--repeat,
// --fail-alloc-from): a soak, or a walk over every allocation-failure point,
// without starting a process per call. Every call of a series gets the same
// options (colour, script); what the host keeps between calls (settings,
// the loaded module, the clock) carries over as it would for a user.
#pragma once

#include "hostapp/app/host_session.h"

#include <functional>

namespace brhost {

using PluginCall = std::function<int(HostSession&, const HostOptions&)>;

// Makes the call once, or as a series with one report line per call (see
// --help); answers the exit code of the last call.
int runCallSeries(HostSession& session, const HostOptions& options, const PluginCall& call);

} // namespace brhost
