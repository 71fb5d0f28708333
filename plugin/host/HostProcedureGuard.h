// The one guard around every procedure the host calls (item track, notify,
// draw and destroy procedures, dialog init, timers, the mouse watch): no
// exception may cross back into the host. Each kind of procedure answers
// the host as its failure rule says.
#pragma once

#include "brindel/adm_types.h"
#include "host/HostErrors.h"

#include <cstdint>
#include <utility>

namespace host {

// Writes the line a drawing procedure leaves when its body threw.
void ReportRunawayException() noexcept;

// Runs the body; on any exception answers onFailure instead.
template <typename Result, typename Body>
Result GuardedCall(Result onFailure, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return onFailure;
    }
}

// A procedure with nothing to answer: a failure is dropped.
template <typename Body> void GuardedCall(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {}
}

// Track procedures answer false when the body fails.
template <typename Body> BrBool GuardedTrack(Body&& body) noexcept {
    return GuardedCall<BrBool>(0, [&]() -> BrBool { return std::forward<Body>(body)() ? 1 : 0; });
}

// Draw procedures report the failure on the debugger output.
template <typename Body> void GuardedDraw(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        ReportRunawayException();
    }
}

// Init procedures answer a host error: the suite error the body threw,
// otherwise 'Parm'.
template <typename Body> BrErr GuardedInit(Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (uint32_t error) {
        return static_cast<BrErr>(error);
    } catch (...) {
        return static_cast<BrErr>(kNoBasicSuiteError);
    }
}

} // namespace host
