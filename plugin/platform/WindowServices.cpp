/*
 * Wraps window-system services in thin calls over the host's Platform Suite. Each call fetches the
 * suite and checks that both it and the one procedure it needs are present. If either is missing,
 * the call returns a neutral answer (none, null, 0 or false) or does nothing. WindowContext pairs
 * the suite's get and release of a window's device context by scope. InstallMessageBoxHandler
 * connects the MessageBox warning path to ShowMessageBox.
 */
#include "platform/WindowServices.h"

#include "platform/MessageBox.h"
#include "platform/PlatformSuite.h"

#include <cstring>

namespace platform {

std::optional<ScreenPixel> ReadScreenPixel(int32_t x, int32_t y) {
    const BrPlatformSuite* suite = Suite();
    if (suite == nullptr || suite->getScreenPixel == nullptr) return std::nullopt;
    uint8_t rgb[3] = {};
    // The procedure fills three bytes, read as red, green and blue in that order; a false answer
    // means the pixel could not be read.
    if (!suite->getScreenPixel(x, y, rgb)) return std::nullopt;
    return ScreenPixel{rgb[0], rgb[1], rgb[2]};
}

// fContext stays null when the window or the procedure is missing, and the destructor then
// releases nothing.
WindowContext::WindowContext(BrWindowRef window) : fWindow(window) {
    const BrPlatformSuite* suite = Suite();
    if (window != nullptr && suite != nullptr && suite->getWindowContext != nullptr)
        fContext = suite->getWindowContext(window);
}

// The suite is asked for again here rather than kept. The release goes to the same window the
// context was taken from.
WindowContext::~WindowContext() {
    if (fContext == nullptr) return;
    const BrPlatformSuite* suite = Suite();
    if (suite != nullptr && suite->releaseWindowContext != nullptr)
        suite->releaseWindowContext(fWindow, fContext);
}

BrMouseWatchRef InstallMouseWatch(BrMouseWatchProc proc) {
    const BrPlatformSuite* suite = Suite();
    if (suite == nullptr || suite->installMouseWatch == nullptr) return nullptr;
    return suite->installMouseWatch(proc);
}

// A null watch makes this a no-op, so the result of InstallMouseWatch can be passed back whether
// or not installing succeeded.
void RemoveMouseWatch(BrMouseWatchRef watch) {
    const BrPlatformSuite* suite = Suite();
    if (watch != nullptr && suite != nullptr && suite->removeMouseWatch != nullptr)
        suite->removeMouseWatch(watch);
}

BrTimerId StartTimer(int32_t firstDelayMs, int32_t periodMs, BrTimerProc proc, void* data) {
    const BrPlatformSuite* suite = Suite();
    // 0 doubles as "no timer", which StopTimer ignores.
    if (suite == nullptr || suite->startTimer == nullptr) return 0;
    return suite->startTimer(firstDelayMs, periodMs, proc, data);
}

void StopTimer(BrTimerId timer) {
    const BrPlatformSuite* suite = Suite();
    if (timer != 0 && suite != nullptr && suite->stopTimer != nullptr) suite->stopTimer(timer);
}

void ShowMessageBox(const char* text) noexcept {
    const BrPlatformSuite* suite = Suite();
    if (text != nullptr && suite != nullptr && suite->messageBox != nullptr)
        suite->messageBox(text, nullptr, BR_MESSAGE_BOX_WARNING | BR_MESSAGE_BOX_TASK_MODAL);
}

bool ReadRegistryString(uint32_t rootKey, const char* keyPath, const char* valueName, char* buffer,
                        int32_t bufferSize) {
    const BrPlatformSuite* suite = Suite();
    if (suite == nullptr || suite->readRegistryString == nullptr || buffer == nullptr ||
        bufferSize <= 0)
        return false;
    // Emptied first, so a failed read never leaves stale text in the caller's buffer.
    buffer[0] = '\0';
    if (!suite->readRegistryString(rootKey, keyPath, valueName, buffer, bufferSize)) return false;
    // An answer without its terminator inside the buffer did not fit.
    if (std::memchr(buffer, '\0', static_cast<std::size_t>(bufferSize)) != nullptr) return true;
    // Example: bufferSize 8 and an answer filling all 8 bytes with no zero. memchr finds no
    // terminator, so the buffer is emptied and false is returned.
    buffer[0] = '\0';
    return false;
}

// After this call, ShowWarningMessage shows its text through the suite's task-modal warning box.
void InstallMessageBoxHandler() { SetMessageBoxHandler(&ShowMessageBox); }

} // namespace platform
