// brindel: the picker's colour engines on the command line. Dispatches to
// one command per file (Commands.h).
#include "Commands.h"

#include <cstdio>
#include <string>
#include <vector>

namespace brindel {

namespace {

void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 "Usage: brindel <command> [options]\n\n"
                 "The Brindel colour picker's engines without the window: the HVC model with\n"
                 "Munsell notation, the contrast palette generator and the colour-book reader,\n"
                 "converting through the same LittleCMS colour services as the picker.\n\n"
                 "Commands:\n");
    for (const Command& command : Commands())
        std::fprintf(to, "  %-9s %s\n", command.name, command.summary);
    std::fprintf(to,
                 "\n'brindel <command> --help' describes a command, with examples; every\n"
                 "command also takes --version.\n\n"
                 "Examples:\n"
                 "  brindel convert '#FF8000' --to munsell\n"
                 "  brindel palette --base '5YR 5/10' --contrast 10 -o warm.gpl\n"
                 "  brindel contrast '#767676' '#FFFFFF'\n"
                 "  brindel book 'Brindel Process Tints' nearest 'rgb(200,40,40)'\n\n%s",
                 kExitCodesHelp);
}

} // namespace

} // namespace brindel

int main(int argc, char** argv) {
    using namespace brindel;
    // With no command, the usage goes to standard error with the usage exit code.
    if (argc < 2) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    const std::string name = argv[1];
    // Asked-for help goes to standard output and succeeds.
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(stdout);
        return kExitOk;
    }
    // The version flag is handled before the command lookup.
    if (name == "--version") return PrintVersion();
    // The arguments after the command name, copied to strings; the command's span views this
    // vector only for the duration of its run.
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    // A linear search; the first command whose name matches exactly runs.
    for (const Command& command : Commands())
        if (name == command.name) return command.run(arguments);
    // The echoed name is cut to 40 characters.
    std::fprintf(stderr, "brindel: unknown command \"%s\" (see brindel --help)\n",
                 name.substr(0, 40).c_str());
    return kExitUsage;
}
