// The host's commands: brindel-host <command> [options]. Each command lives
// in its own file and answers the process exit code.
#pragma once

#include <QStringList>

#include <span>

namespace brhost::app {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // the command ran and could not do its work
inline constexpr int kExitUsage = 2;  // the command line itself is wrong

struct Command {
    const char* name;
    const char* summary;
    // arguments[0] is "brindel-host <command>", the rest are the command's own.
    int (*run)(const QStringList& arguments);
};

std::span<const Command> commands();

int runConvert(const QStringList& arguments);

} // namespace brhost::app
