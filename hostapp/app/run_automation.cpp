#include "app/run_automation.h"

namespace brhost {

AutomationRun startAutomation(const HostOptions& options) {
    AutomationRun run;
    if (options.offscreen && !options.script && !options.screenshot) {
        run.ok = false;
        run.error = "--offscreen needs --script FILE or --screenshot FILE: nobody could answer "
                    "the plug-in's window";
        return run;
    }
    if (options.script || options.screenshot) {
        run.ok = false;
        run.error = "scripts and screenshots are not available in this build";
    }
    return run;
}

} // namespace brhost
