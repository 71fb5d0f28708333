// Repeating timers whose ticks run on the UI thread: the first tick after a
// delay of its own, then at a fixed period. On the real clock Qt's event
// loop drives them; on the virtual clock (host_clock.h) advancing the clock
// does.
#pragma once

#include "brindel/platform_suite.h"

#include <cstdint>

namespace brhost {

// 0 when the timer cannot start (no procedure, a period that is not
// positive, a negative delay, or no application on the real clock).
BrTimerId startUiTimer(int32_t firstDelayMs, int32_t periodMs, BrTimerProc proc, void* data);
// Safe from inside the timer's own tick; unknown ids are ignored.
void stopUiTimer(BrTimerId timer);
int runningUiTimers();

// The virtual clock's side: fires the virtual timers due up to the reading
// `until`, moving the clock to each due moment first; drops them all when
// the clock turns real again.
void fireVirtualTimersUntil(uint64_t until, void (*setNow)(uint64_t));
void dropVirtualTimers();

} // namespace brhost
