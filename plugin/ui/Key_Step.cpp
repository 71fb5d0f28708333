/*
 * Maps an arrow key stroke to a signed step of ten units with Shift held and one without; any
 * other key gives no step.
 */
#include "ui/Key_Step.h"

#include "brindel/adm_keyboard.h"
#include "host/AdmSuiteTable.h"

namespace {
constexpr int32_t kShiftStep = 10;
} // namespace

std::optional<Key_Step> ArrowKeyStep(BrADMTrackerRef tracker) {
    const BrADMTrackerSuite& track = adm::Tracker();
    const int32_t size = track.testModifier(tracker, BR_ADM_MODIFIER_SHIFT) ? kShiftStep : 1;
    switch (track.getCharacter(tracker)) {
    case BR_ADM_KEY_LEFT: return Key_Step{-size, 0};
    case BR_ADM_KEY_RIGHT: return Key_Step{size, 0};
    // Up is negative because rows count downwards.
    case BR_ADM_KEY_UP: return Key_Step{0, -size};
    case BR_ADM_KEY_DOWN: return Key_Step{0, size};
    default: return std::nullopt;
    }
}
