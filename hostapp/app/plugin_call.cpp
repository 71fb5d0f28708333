#include "hostapp/app/plugin_call.h"

#include "hostapp/app/call_series.h"
#include "hostapp/app/exit_codes.h"

#include <cstdio>
#include <cstdlib>

namespace brhost {
namespace {

constexpr const char* kHeadlessHint =
    "run headless with --offscreen --script FILE (and --screenshot FILE for a picture)";

// While the application connects to the display: a display that is named but
// cannot be reached makes Qt give up with a fatal message (and abort); the
// host says so in one line instead.
bool startingGui = false;
QString displayProblem;

// Qt's own diagnostics, marked as such. Notes that only say the machine is
// headless (no runtime folder, offscreen windows without a window manager)
// are dropped.
void qtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (startingGui) {
        if (message.startsWith("could not connect to display")) {
            displayProblem = message;
            return;
        }
        if (type == QtFatalMsg) {
            const QString why =
                displayProblem.isEmpty() ? message.section('\n', 0, 0) : displayProblem;
            std::fprintf(stderr, "brindel-host: cannot open the display (%s); %s\n",
                         qPrintable(why), kHeadlessHint);
            std::fflush(stderr);
            std::_Exit(kExitHostError);
        }
    }
    if (message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set") ||
        message.contains("does not support propagateSizeHints"))
        return;
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::fprintf(stderr, "brindel-host: qt: %s\n", qPrintable(message));
}

} // namespace

bool displayAvailable(const HostOptions& options) {
    if (options.offscreen) return true;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int withHostSession(const std::string& command, const std::vector<std::string>& args,
                    const std::function<int(HostSession&, const HostOptions&)>& body) {
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(usageText().c_str(), stdout);
            return kExitOk;
        }
    }
    std::string why;
    auto options = parseHostOptions(command, args, &why);
    if (!options) {
        std::fprintf(stderr, "brindel-host: %s (see brindel-host --help)\n", why.c_str());
        return kExitUsage;
    }
    if (!displayAvailable(*options)) {
        std::fprintf(stderr, "brindel-host: no display to show the picker on; %s\n", kHeadlessHint);
        return kExitHostError;
    }
    if (options->offscreen) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    qInstallMessageHandler(qtMessage);
    int argc = 1;
    char name[] = "brindel-host";
    char* argv[] = {name, nullptr};
    startingGui = true;
    QApplication app(argc, argv);
    startingGui = false;
    QApplication::setApplicationName("brindel-host");
    // The plug-in's dialogs come and go within one call; closing the last
    // one must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);

    int code;
    std::string leaks;
    {
        auto session = HostSession::open(*options, &why);
        if (!session) {
            std::fprintf(stderr, "brindel-host: %s\n", why.c_str());
            return kExitHostError;
        }
        code = runCallSeries(*session, *options, body);
        leaks = session->leakReport();
    }
    if (options->reportLeaks && !leaks.empty()) std::fputs(leaks.c_str(), stderr);
    return code;
}

} // namespace brhost
