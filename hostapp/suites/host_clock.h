// The clock behind the Platform Suite's tick count and UI timers. It reads
// the real monotonic time unless a test or a script switches it to virtual
// time, which stands still until advanced: timed behaviours then run
// exactly, step by step, without waiting.
#pragma once

#include <cstdint>

namespace brhost {

// Milliseconds since an arbitrary start, wrapping at 2^32.
uint32_t clockNow();

// On: the clock stops at its current reading and moves only by
// advanceClock; timers started from then on wait for it. Off: back to real
// time (virtual timers still pending are dropped).
void useVirtualClock(bool on);
bool virtualClockInUse();
// The virtual clock's reading without wrapping (0 on the real clock).
uint64_t virtualClockReading();

// Moves virtual time forward by ms, firing every virtual timer that falls
// due on the way, in order of due time (ties in the order they started),
// each with the clock at its due moment. Does nothing on the real clock.
void advanceClock(uint32_t ms);

} // namespace brhost
