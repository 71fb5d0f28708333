// The host's parameter blocks as the picker uses them, and the colour being
// edited in one pick.
#pragma once

#include "brindel/plugin_main.h"
#include "colour/ColorRecord.h"
#include "host/HostMemory.h"

#include <cstdint>

using PickerParams = BrPickerParams;
using AboutParams = BrAboutParams;

// The colour being edited and the host's block it came from.
class PickerColorState : public HostObject {
public:
    // The incoming colour, decoded in the source space without conversion.
    explicit PickerColorState(PickerParams* params);

    ColorRecord color;
    PickerParams* params;
};

namespace host {

// The colour handed in by the host, decoded in its source space.
ColorRecord DecodeIncoming(const PickerParams& params);

// Converts the colour to space target (with web-only snapping when the
// record asks for it), encodes it into the block's colour and sets the
// block's result space to target.
void WriteBack(PickerParams& params, const ColorRecord& colour, int16_t target);

} // namespace host
