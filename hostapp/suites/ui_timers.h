// Repeating timers whose ticks run on the UI thread (Qt's event loop): the
// first tick after a delay of its own, then at a fixed period.
#pragma once

#include "brindel/platform_suite.h"

namespace brhost {

// 0 when the timer cannot start (no application, no procedure, a period or
// delay that is not positive).
BrTimerId startUiTimer(int32_t firstDelayMs, int32_t periodMs, BrTimerProc proc, void* data);
// Safe from inside the timer's own tick; unknown ids are ignored.
void stopUiTimer(BrTimerId timer);
int runningUiTimers();

} // namespace brhost
