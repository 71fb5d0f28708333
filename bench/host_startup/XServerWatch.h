// An X server for start-up benchmarks and a watch on the windows it maps.
//
// XServer is the server DISPLAY names or, when there is none, an Xvfb it
// starts (on a display number the server picks) and stops again. MapWatch
// listens on the root window: without a window manager every top-level
// window a program maps is reported there the moment the server maps it,
// whichever toolkit drew it.
#pragma once

#include <xcb/xcb.h>

#include <string>
#include <sys/types.h>

namespace brbench {

class XServer {
public:
    // Aborts when neither DISPLAY nor a started Xvfb gives a server.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", as DISPLAY takes it.
    const std::string& display() const { return display_; }

private:
    std::string display_;
    pid_t xvfb_ = -1;
};

class MapWatch {
public:
    explicit MapWatch(const std::string& display);
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Drops every event seen so far (windows of earlier runs).
    void forget();
    // Waits until a top-level window whose title starts with `titleStart` is
    // mapped; false when none is within timeoutMs.
    bool waitForMapped(const std::string& titleStart, int timeoutMs);

private:
    std::string titleOf(xcb_window_t window);

    xcb_connection_t* connection_ = nullptr;
};

} // namespace brbench
