// The --script, --screenshot and --offscreen side of a plug-in call: armed
// before PluginMain, checked after it.
#pragma once

#include "hostapp/app/host_options.h"

#include <functional>
#include <string>

namespace brhost {

struct AutomationRun {
    bool ok = true;
    std::string error;
    // Runs after PluginMain returned; false (with a message printed) when the
    // script failed or, after a call that succeeded, did not finish (a
    // plug-in that answered an error ends early for its own reason).
    std::function<bool(bool callSucceeded)> done;
    bool finish(bool callSucceeded) const { return done ? done(callSucceeded) : true; }
};

AutomationRun startAutomation(const HostOptions& options);

} // namespace brhost
