// An X server of the test's own (Xvfb) for tests that need a real display.
// It picks a free display number itself and reports it once it accepts
// connections, so nothing waits on time; the server ends with the object.
#pragma once

#include <string>
#include <sys/types.h>

namespace brtest {

class XvfbDisplay {
public:
    XvfbDisplay(int width, int height);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // False when Xvfb is missing or could not start.
    bool started() const { return !name_.empty(); }
    // The DISPLAY value, e.g. ":5".
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

} // namespace brtest
