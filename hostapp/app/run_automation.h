// The --script, --screenshot and --offscreen side of a plug-in call: armed
// before PluginMain, checked after it.
#pragma once

#include "app/host_options.h"

#include <functional>
#include <string>

namespace brhost {

struct AutomationRun {
    bool ok = true;
    std::string error;
    // Runs after PluginMain returned; false (with a message printed) when the
    // script failed or did not finish.
    std::function<bool()> done;
    bool finish() const { return done ? done() : true; }
};

AutomationRun startAutomation(const HostOptions& options);

} // namespace brhost
