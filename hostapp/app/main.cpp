// brindel-host: the stand-in image editor. See usage_text.cpp.
#include "app/commands.h"
#include "app/exit_codes.h"
#include "app/host_options.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(brhost::usageText().c_str(), stderr);
        return brhost::kExitUsage;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(brhost::usageText().c_str(), stdout);
        return brhost::kExitOk;
    }
    for (const auto& arg : args) {
        if (arg == "--help" && (command == "pick" || command == "about")) {
            std::fputs(brhost::usageText().c_str(), stdout);
            return brhost::kExitOk;
        }
    }
    if (command == "pick") return brhost::runPick(args);
    if (command == "about") return brhost::runAbout(args);
    std::fprintf(stderr, "brindel-host: unknown command '%s' (see brindel-host --help)\n",
                 command.c_str());
    return brhost::kExitUsage;
}
