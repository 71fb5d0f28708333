// Window-system services, all through the host's Platform Suite. Without the
// suite each one answers "not available" rather than failing.
#pragma once

#include "brindel/platform_suite.h"

#include <cstdint>
#include <optional>

namespace platform {

struct ScreenPixel {
    uint8_t red, green, blue;
};

// The colour the user sees at screen point (x, y); none when it cannot be read.
std::optional<ScreenPixel> ReadScreenPixel(int32_t x, int32_t y);

// A drawing context on a window for the span of one drawing.
class WindowContext {
public:
    explicit WindowContext(BrWindowRef window);
    ~WindowContext();
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    // Null when the window has no context.
    BrDeviceContext Get() const { return fContext; }

private:
    BrWindowRef fWindow;
    BrDeviceContext fContext = nullptr;
};

// The mouse watch over the host's other windows; null when it cannot be installed.
BrMouseWatchRef InstallMouseWatch(BrMouseWatchProc proc);
void RemoveMouseWatch(BrMouseWatchRef watch);

// A repeating timer ticking on the UI thread; 0 when it cannot start.
BrTimerId StartTimer(int32_t firstDelayMs, int32_t periodMs, BrTimerProc proc, void* data);
void StopTimer(BrTimerId timer);

// A task-modal warning box with the default caption.
void ShowMessageBox(const char* text) noexcept;

// The string value of a registry key; false when missing or too long for
// bufferSize bytes (with its terminator).
bool ReadRegistryString(uint32_t rootKey, const char* keyPath, const char* valueName, char* buffer,
                        int32_t bufferSize);

// Routes the support library's warning box to ShowMessageBox.
void InstallMessageBoxHandler();

} // namespace platform
