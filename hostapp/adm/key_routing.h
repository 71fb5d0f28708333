// The host's input router: one application event filter that gives key
// strokes to the dialog's tracker and the items' track procedures, maps
// Return and Escape to the default and Cancel buttons, and, during a modal
// run, keeps input from the host's other windows, handing their mouse events
// to the mouse watch instead.
#pragma once

namespace brhost::adm {

// Installs the router on the application once.
void ensureInputRouter();

// While one lives, key events pass the router untouched (the host delivering
// a key to a native control itself).
class KeyRoutingBypass {
public:
    KeyRoutingBypass();
    ~KeyRoutingBypass();
    KeyRoutingBypass(const KeyRoutingBypass&) = delete;
    KeyRoutingBypass& operator=(const KeyRoutingBypass&) = delete;
    static bool active();
};

} // namespace brhost::adm
