#include "hostapp/suites/host_clock.h"

#include "hostapp/suites/ui_timers.h"

#include <chrono>

namespace brhost {
namespace {

bool gVirtual = false;
// Kept wide so a long run of advances never wraps inside the host; the
// plug-in sees the low 32 bits, as the platform's tick count wraps.
uint64_t gVirtualNow = 0;

uint64_t realNow() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void setVirtualNow(uint64_t now) { gVirtualNow = now; }

} // namespace

uint32_t clockNow() { return static_cast<uint32_t>(gVirtual ? gVirtualNow : realNow()); }

void useVirtualClock(bool on) {
    if (on == gVirtual) return;
    // Virtual time starts where real time stands, so readings taken before
    // the switch stay in the past.
    if (on) gVirtualNow = uint32_t(realNow());
    else dropVirtualTimers();
    gVirtual = on;
}

bool virtualClockInUse() { return gVirtual; }

uint64_t virtualClockReading() { return gVirtual ? gVirtualNow : 0; }

void advanceClock(uint32_t ms) {
    if (!gVirtual) return;
    const uint64_t until = gVirtualNow + ms;
    fireVirtualTimersUntil(until, setVirtualNow);
    gVirtualNow = until;
}

} // namespace brhost
