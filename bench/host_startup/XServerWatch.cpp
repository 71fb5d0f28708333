/*
 * Starts or borrows an X server and reports when a window with a given title is mapped on it.
 * XServer uses DISPLAY when it is set and not empty; otherwise it spawns Xvfb, learns the display
 * number through a pipe and stops that Xvfb on destruction. MapWatch opens an xcb connection and
 * listens on the root window for map notifications of its child windows. A caller calls forget()
 * before spawning a program, so earlier maps are dropped, then waitForMapped() reads events until
 * a matching map arrives or the deadline passes.
 */
#include "XServerWatch.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace brbench {

namespace {

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "x server benchmark: %s\n", why);
    std::abort();
}

// Xvfb writes its display number and a newline to the -displayfd pipe once
// it accepts connections.
std::string readDisplayNumber(int fd) {
    // Reads one byte at a time until a newline, end of file or error; "1\n" gives "1", and an Xvfb
    // that exits before writing gives an empty string.
    std::string number;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}

} // namespace

XServer::XServer() {
    if (const char* named = std::getenv("DISPLAY"); named && *named) {
        display_ = named;
        return;
    }
    // The read end is marked close-on-exec so Xvfb only inherits the write end, whose number it is
    // given after -displayfd.
    int ready[2];
    if (::pipe(ready) != 0) fail("no pipe for Xvfb");
    ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    std::string fd = std::to_string(ready[1]);
    std::string args[] = {"Xvfb",         "-displayfd", fd,    "-screen", "0",
                          "1280x1024x24", "-nolisten",  "tcp", "-noreset"};
    char* argv[std::size(args) + 1];
    for (std::size_t i = 0; i < std::size(args); ++i) argv[i] = args[i].data();
    argv[std::size(args)] = nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = ::posix_spawnp(&xvfb_, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    // The write end is closed first so the read below ends with end of file if Xvfb dies without
    // writing.
    if (spawned != 0) fail("Xvfb cannot be started (is it installed?)");
    const std::string number = readDisplayNumber(ready[0]);
    ::close(ready[0]);
    if (number.empty()) fail("Xvfb did not start");
    // A number "99" gives the display ":99".
    display_ = ":" + number;
}

XServer::~XServer() {
    // Only a server this object spawned is stopped and reaped; a borrowed DISPLAY is left alone.
    if (xvfb_ <= 0) return;
    ::kill(xvfb_, SIGTERM);
    ::waitpid(xvfb_, nullptr, 0);
}

MapWatch::MapWatch(const std::string& display) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) fail("cannot connect to the X server");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    // Substructure notify on the root reports a MapNotify for each top-level window mapped; the
    // checked request aborts if the server refuses it.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection_, screen->root, XCB_CW_EVENT_MASK, &events);
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
        std::free(error);
        fail("cannot watch the root window");
    }
}

MapWatch::~MapWatch() { xcb_disconnect(connection_); }

// Flushes, then discards every queued event, so a map from an earlier program cannot end the next
// wait.
void MapWatch::forget() {
    xcb_flush(connection_);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

std::string MapWatch::titleOf(xcb_window_t window) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
    if (!reply) return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

bool MapWatch::waitForMapped(const std::string& titleStart, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd watched{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (true) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // Masking with 0x7F also accepts map notifications sent by other clients.
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            // The title is read when the map arrives, so a window whose title is set later does
            // not match.
            if (mapped && titleOf(window).starts_with(titleStart)) return true;
        }
        if (xcb_connection_has_error(connection_)) return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The remaining time is recomputed on every pass, so poll never waits past the deadline;
        // its result is not checked because events are drained again at the top.
        if (left <= 0) return false;
        ::poll(&watched, 1, static_cast<int>(left));
    }
}

} // namespace brbench
