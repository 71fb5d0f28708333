// brindel's commands: one file each. A command gets its own arguments
// (after its name) and answers the exit code (exit_codes.h).
#pragma once

#include "exit_codes.h"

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
int RunBooks(CommandArguments arguments);
int RunBook(CommandArguments arguments);
int RunAtlas(CommandArguments arguments);

// Prints "brindel COMMAND: message" on standard error and answers code.
int Report(const char* command, const std::string& message, int code);
// The same with " (see brindel COMMAND --help)" for usage errors; answers 2.
int UsageError(const char* command, const std::string& message);

// The exit-code paragraph every --help ends with.
extern const char* const kExitCodesHelp;

} // namespace brindel
