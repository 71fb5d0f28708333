// brindel-host: dispatches to one command per file (see commands.h).
#include "hostapp/app/commands.h"
#include "hostapp/app/host_options.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

// Lists every command from the table, then the shared option text; --help and usage errors print
// the same thing, on stdout or stderr.
void printUsage(std::FILE* to) {
    std::fprintf(to, "Usage: brindel-host <command> [options]\n\nCommands:\n");
    for (const brhost::app::Command& command : brhost::app::commands())
        std::fprintf(to, "  %-10s %s\n", command.name, command.summary);
    std::fprintf(to, "\nbrindel-host <command> --help describes a command.\n\n%s",
                 brhost::usageText().c_str());
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Only the program name was given.
    if (arguments.size() < 2) {
        printUsage(stderr);
        return brhost::app::kExitUsage;
    }
    const QString& name = arguments.at(1);
    // Help is recognised only as the first argument; after a command it goes to that command.
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(stdout);
        return brhost::app::kExitOk;
    }
    for (const brhost::app::Command& command : brhost::app::commands()) {
        if (name == QLatin1String(command.name)) {
            std::unique_ptr<QCoreApplication> app;
            // Commands that own their application build it themselves; the rest get a
            // QCoreApplication here, kept alive until run returns.
            if (!command.ownsApplication) {
                app = std::make_unique<QCoreApplication>(argc, argv);
                QCoreApplication::setApplicationName("brindel-host");
            }
            // The command sees its own arguments behind one entry naming it, so brindel-host pick
            // --json becomes "brindel-host pick", "--json".
            QStringList own = arguments.mid(2);
            own.prepend(QStringLiteral("brindel-host ") + name);
            return command.run(own);
        }
    }
    std::fprintf(stderr, "brindel-host: unknown command \"%s\"\n\n",
                 name.toLocal8Bit().constData());
    printUsage(stderr);
    return brhost::app::kExitUsage;
}
