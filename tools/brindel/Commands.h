// brindel's commands: one file each. A command gets its own arguments
// (after its name) and answers the exit code (ExitCodes.h).
#pragma once

#include "Arguments.h"
#include "ExitCodes.h"

#include <optional>

#include <span>
#include <string>

namespace brindel {

using CommandArguments = std::span<const std::string>;

struct Command {
    const char* name;
    const char* summary;
    int (*run)(CommandArguments arguments);
};

std::span<const Command> Commands();

int RunConvert(CommandArguments arguments);
int RunPalette(CommandArguments arguments);
int RunContrast(CommandArguments arguments);
int RunBooks(CommandArguments arguments);
int RunBook(CommandArguments arguments);
int RunAtlas(CommandArguments arguments);

// Prints "brindel COMMAND: message" on standard error and answers code.
int Report(const char* command, const std::string& message, int code);
// The same with " (see brindel COMMAND --help)" for usage errors; answers 2.
int UsageError(const char* command, const std::string& message);

// The exit-code paragraph every --help ends with.
extern const char* const kExitCodesHelp;

// --version anywhere among the options, and the line it prints.
bool AsksForVersion(CommandArguments arguments);
int PrintVersion();

// The start every command shares: --version answered, its options parsed,
// --help answered (help, then the exit codes), and at most `positional` positional
// arguments. Nothing, with the exit code in *exitCode, when the command is
// done already (help printed, or a usage error reported).
std::optional<Arguments> ParseCommand(const char* command, CommandArguments arguments,
                                      std::span<const OptionSpec> options, const char* help,
                                      std::size_t positional, int* exitCode);

} // namespace brindel
