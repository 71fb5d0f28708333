// brindel-host steps: the steps a --script file may hold, from the verb table.
#include "hostapp/app/commands.h"
#include "hostapp/automation/script_verbs.h"

#include <cstdio>

namespace brhost::app {

int runSteps(const QStringList& arguments) {
    if (arguments.size() > 1) {
        std::fprintf(stderr, "brindel-host: steps takes no options\n");
        return kExitUsage;
    }
    std::fputs(automation::scriptHelp().toUtf8().constData(), stdout);
    return kExitOk;
}

} // namespace brhost::app
