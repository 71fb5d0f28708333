#include "host/PickerParams.h"

#include "host/HostColourCodec.h"

#include <cstring>

PickerColorState::PickerColorState(PickerParams* params)
    : color(host::DecodeIncoming(*params)), params(params) {}

namespace host {

PickedColour DecodeIncoming(const PickerParams& params) {
    PickedColour colour;
    colour.space = params.sourceSpace;
    DecodeHostColour(params.sourceSpace, params.colour, colour.c);
    return colour;
}

PickedColour ConvertColour(const PickerParams& params, const PickedColour& colour, int32_t target) {
    if (colour.space == target || params.colourServices == nullptr) {
        PickedColour same = colour;
        same.space = target;
        return same;
    }
    BrColourServicesInfo info{};
    info.size = sizeof info;
    info.selector = BR_COLOUR_SERVICES_CONVERT;
    info.sourceSpace = static_cast<int16_t>(colour.space);
    info.resultSpace = static_cast<int16_t>(target);
    std::memcpy(info.components, colour.c, sizeof info.components);
    params.colourServices(&info);
    PickedColour converted;
    converted.space = target;
    std::memcpy(converted.c, info.components, sizeof converted.c);
    return converted;
}

void WriteBack(PickerParams& params, const PickedColour& colour, int16_t target) {
    const PickedColour converted = ConvertColour(params, colour, target);
    EncodeHostColour(target, converted.c, params.colour);
    params.resultSpace = target;
}

} // namespace host
