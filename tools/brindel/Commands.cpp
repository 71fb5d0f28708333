/*
 * Holds the steps every brindel command shares: reporting errors with their exit codes, answering
 * --version and --help, and parsing a command's options before it runs. It also holds the table of
 * commands with their summaries and entry points.
 */
#include "Commands.h"

#include <cstdio>

namespace brindel {

const char* const kExitCodesHelp =
    "Exit codes:\n"
    "  0  done\n"
    "  1  the command could not do its work (output not writable, no such colour)\n"
    "  2  bad command line (unknown option, bad COLOUR, number out of range)\n"
    "  3  an input could not be read (a missing or damaged colour book or profile,\n"
    "     a bad batch line)\n";

int Report(const char* command, const std::string& message, int code) {
    std::fprintf(stderr, "brindel %s: %s\n", command, message.c_str());
    return code;
}

int UsageError(const char* command, const std::string& message) {
    std::fprintf(stderr, "brindel %s: %s (see brindel %s --help)\n", command, message.c_str(),
                 command);
    return kExitUsage;
}

// A "--" ends the options, so a "--version" after it counts as an argument, not a request.
bool AsksForVersion(CommandArguments arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") return false;
        if (argument == "--version") return true;
    }
    return false;
}

int PrintVersion() {
    std::printf("brindel %s\n", BRINDEL_VERSION);
    return kExitOk;
}

std::optional<Arguments> ParseCommand(const char* command, CommandArguments arguments,
                                      std::span<const OptionSpec> options, const char* help,
                                      std::size_t positional, int* exitCode) {
    // Checked before parsing, so --version answers even beside an option the parser would reject.
    if (AsksForVersion(arguments)) {
        *exitCode = PrintVersion();
        return std::nullopt;
    }
    std::string error;
    std::optional<Arguments> args = Arguments::Parse(arguments, options, &error);
    if (!args) {
        *exitCode = UsageError(command, error);
        return std::nullopt;
    }
    // Help comes before the positional count, so --help with stray arguments still prints help.
    if (args->Has("--help")) {
        std::printf("%s%s", help, kExitCodesHelp);
        *exitCode = kExitOk;
        return std::nullopt;
    }
    // positional is also the index of the first extra argument: with a limit of 2, the third
    // argument is the one quoted.
    if (args->Positional().size() > positional) {
        *exitCode =
            UsageError(command, "unexpected argument " + Quoted(args->Positional()[positional]));
        return std::nullopt;
    }
    return args;
}

// A function-local static array, so the span stays valid for the program's whole life.
std::span<const Command> Commands() {
    static constexpr Command kCommands[] = {
        {"convert", "convert a colour (or one a line with --batch) into other notations",
         &RunConvert},
        {"palette", "build a contrast palette as the picker's Create Palette does", &RunPalette},
        {"contrast", "the contrast of two colours: the picker's, WCAG 2's and delta E 2000",
         &RunContrast},
        {"books", "list the installed colour books", &RunBooks},
        {"book", "show a colour book, find colours in it, export it", &RunBook},
        {"atlas", "draw the HVC model as a PNG atlas", &RunAtlas},
    };
    return kCommands;
}

} // namespace brindel
