// The host's parameter blocks as the picker uses them, and the colour being
// edited in one pick.
#pragma once

#include "brindel/plugin_main.h"
#include "host/HostMemory.h"

#include <cstdint>

using PickerParams = BrPickerParams;
using AboutParams = BrAboutParams;

// Item ids that end the modal runs of the picker's windows.
enum PickerItem : int32_t {
    kItemOk = 1,
    kItemCancel = 2,
    kItemSwitchWindow = 1000,
};

// A colour at the plug-in's 8-bit scales in one colour space (the host's
// codes 0..3, or 10 for HVC).
struct PickedColour {
    int32_t space = 0;
    int16_t c[4] = {0, 0, 0, 0};
};

// The space code of the plug-in's own HVC space; it never reaches the host.
constexpr int32_t kHvcSpace = 10;

// The colour being edited and the host's block it came from.
class PickerColorState : public HostObject {
public:
    // The incoming colour, decoded in the source space without conversion.
    explicit PickerColorState(PickerParams* params);

    PickedColour color;
    PickerParams* params;
};

namespace host {

// The colour handed in by the host, decoded in its source space.
PickedColour DecodeIncoming(const PickerParams& params);

// Converts the colour to space target, encodes it into the block's colour and
// sets the block's result space to target.
void WriteBack(PickerParams& params, const PickedColour& colour, int16_t target);

// The colour in another space: the host converts between its own spaces; a
// conversion the host refuses hands the components back unchanged.
PickedColour ConvertColour(const PickerParams& params, const PickedColour& colour, int32_t target);

} // namespace host
