// The host's commands: brindel-host <command> [options]. Each command lives
// in its own file and answers the process exit code.
#pragma once

#include "hostapp/app/exit_codes.h"

#include <QStringList>

#include <span>

namespace brhost::app {

using brhost::kExitOk;
using brhost::kExitUsage;

struct Command {
    const char* name;
    const char* summary;
    // arguments[0] is "brindel-host <command>", the rest are the command's own.
    int (*run)(const QStringList& arguments);
    // The command starts its own QApplication (windows, offscreen choice);
    // the others get a QCoreApplication from main.
    bool ownsApplication = false;
};

std::span<const Command> commands();

int runPick(const QStringList& arguments);
int runAbout(const QStringList& arguments);
int runSteps(const QStringList& arguments);

} // namespace brhost::app
