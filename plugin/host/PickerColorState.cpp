/*
 * Moves colours between the host's picker block and a ColorRecord. Decoding keeps the source
 * space; writing back converts to the target, encodes, and records the target as the result space.
 */
#include "host/PickerParams.h"

#include "host/HostColourCodec.h"

PickerColorState::PickerColorState(PickerParams* params)
    : color(host::DecodeIncoming(*params)), params(params) {}

namespace host {

ColorRecord DecodeIncoming(const PickerParams& params) {
    int16_t c[4];
    DecodeHostColour(params.sourceSpace, params.colour, c);
    return ColorRecord(params.sourceSpace, c[0], c[1], c[2], c[3]);
}

void WriteBack(PickerParams& params, const ColorRecord& colour, int16_t target) {
    int16_t converted[4] = {};
    colour.ConvertTo(target, converted, nullptr);
    EncodeHostColour(target, converted, params.colour);
    params.resultSpace = target;
}

} // namespace host
