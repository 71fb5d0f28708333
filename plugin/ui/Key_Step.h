// How far an arrow key moves a control the user steers from the keyboard:
// one step, ten with Shift held, as the host's key strokes give them.
#pragma once

#include "brindel/adm_events.h"

#include <cstdint>
#include <optional>

struct Key_Step {
    int32_t across; // columns, + to the right
    int32_t down;   // rows, + downwards
};

// The step of an arrow key stroke; nothing for any other key.
std::optional<Key_Step> ArrowKeyStep(BrADMTrackerRef tracker);
