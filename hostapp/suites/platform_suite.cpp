/*
 * Fills the Platform Suite table from the host configuration and the dialog manager's window
 * services, then registers its address. Window entries left null fall back to stubs that answer
 * false or null. Timers and the tick count come from the UI timer and clock code, and the
 * remaining entries read the configuration copied at registration.
 */
#include "hostapp/suites/platform_suite.h"

#include "hostapp/suites/host_clock.h"
#include "hostapp/suites/host_identity.h"
#include "hostapp/suites/registry_lookup.h"
#include "hostapp/suites/ui_timers.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>

namespace brhost {
namespace {

// A copy taken by registerPlatformSuite, which the message box, registry and module name entries
// read on every call.
HostConfig config;
// Kept at file scope because the registry holds its address, which must stay valid after
// registration returns.
BrPlatformSuite table;

BrBool noScreenPixel(int32_t, int32_t, uint8_t*) { return 0; }
BrDeviceContext noWindowContext(BrWindowRef) { return nullptr; }
void noReleaseWindowContext(BrWindowRef, BrDeviceContext) {}
BrMouseWatchRef noMouseWatch(BrMouseWatchProc) { return nullptr; }
void noRemoveMouseWatch(BrMouseWatchRef) {}

void messageBox(const char* text, const char* caption, int32_t flags) {
    const QString body = QString::fromUtf8(text ? text : "");
    const QString title = caption ? QString::fromUtf8(caption) : QStringLiteral("Brindel");
    // qobject_cast yields null both when no application exists and when it is only a core
    // application, so in neither case is a window opened.
    if (config.headless || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "brindel-host: message: %s: %s\n", qPrintable(title),
                     qPrintable(body));
        return;
    }
    // The box shows as a warning only when every bit of the warning flag is set; any other flags
    // give an information box.
    QMessageBox box((flags & BR_MESSAGE_BOX_WARNING) == BR_MESSAGE_BOX_WARNING
                        ? QMessageBox::Warning
                        : QMessageBox::Information,
                    title, body, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

BrBool readRegistry(uint32_t rootKey, const char* keyPath, const char* valueName, char* buffer,
                    int32_t bufferSize) {
    return readRegistryString(config.installFolder.string(), rootKey, keyPath, valueName, buffer,
                              bufferSize)
               ? 1
               : 0;
}

void getHostModuleFileName(char* buffer, int32_t maxLength) {
    if (!buffer || maxLength <= 0) return;
    const std::string name = hostModuleFileName(config.editor);
    // Cut to fit and always terminated, as the platform does.
    const size_t n = std::min(name.size(), size_t(maxLength) - 1);
    // With maxLength 10, a longer name keeps its first 9 characters and the terminator goes at
    // index 9.
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
}

void debugOutput(const char* text) {
    std::fprintf(stderr, "brindel-host: debug: %s\n", text ? text : "");
}

// Keeps the window service when one was handed in, else the stub.
template <typename T> T orElse(T given, T fallback) { return given ? given : fallback; }

} // namespace

void registerPlatformSuite(SuiteRegistry& registry, const HostConfig& hostConfig,
                           const PlatformWindowServices& windows) {
    config = hostConfig;
    table = BrPlatformSuite{
        .getScreenPixel = orElse(windows.getScreenPixel, noScreenPixel),
        .getWindowContext = orElse(windows.getWindowContext, noWindowContext),
        .releaseWindowContext = orElse(windows.releaseWindowContext, noReleaseWindowContext),
        .installMouseWatch = orElse(windows.installMouseWatch, noMouseWatch),
        .removeMouseWatch = orElse(windows.removeMouseWatch, noRemoveMouseWatch),
        .startTimer = startUiTimer,
        .stopTimer = stopUiTimer,
        .messageBox = messageBox,
        .readRegistryString = readRegistry,
        .getHostModuleFileName = getHostModuleFileName,
        .debugOutput = debugOutput,
        .getTickCount = clockNow,
    };
    registry.add(BR_PLATFORM_SUITE, BR_PLATFORM_SUITE_VERSION, &table);
}

} // namespace brhost
