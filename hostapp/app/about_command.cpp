// brindel-host about: shows the plug-in's About box.
#include "hostapp/app/commands.h"
#include "hostapp/app/exit_codes.h"
#include "hostapp/app/pick_result.h"
#include "hostapp/app/plugin_call.h"
#include "hostapp/app/run_automation.h"

#include <cstdio>

namespace brhost {
namespace {

// Automation starts before the plug-in is called; if it cannot start, the plug-in is never called
// and the exit is a usage error.
int about(HostSession& session, const HostOptions& options) {
    auto automation = startAutomation(options);
    if (!automation.ok) {
        std::fprintf(stderr, "brindel-host: %s\n", automation.error.c_str());
        return kExitUsage;
    }
    BrAboutParams params = session.aboutParams();
    const int16_t code = session.call(BR_SELECTOR_ABOUT, &params);
    // The script is finished whatever the plug-in answered. A plug-in failure then outranks a
    // script failure, so kExitPluginError is returned before scriptOk is looked at.
    const bool scriptOk = automation.finish(code == BR_RESULT_OK);
    if (options.json) std::printf("{\"result\":%d}\n", code);
    if (code != BR_RESULT_OK) {
        std::fprintf(stderr, "brindel-host: the About box failed with result code %s\n",
                     resultCodeText(code).c_str());
        return kExitPluginError;
    }
    return scriptOk ? kExitOk : kExitHostError;
}

} // namespace

int app::runAbout(const QStringList& arguments) {
    std::vector<std::string> args;
    // Index 0 holds the program and command text, so only the command's own arguments are passed
    // on.
    for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
    return withHostSession("about", args, about);
}

} // namespace brhost
