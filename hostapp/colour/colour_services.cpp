#include "hostapp/colour/colour_engine.h"

namespace brhost {

namespace {
// The plug-in's callback is a plain function pointer: the engine it uses is
// the one the host installed at start-up, read on the UI thread only.
const ColourEngine* gEngine = nullptr;
} // namespace

void installColourEngine(const ColourEngine* engine) { gEngine = engine; }

BrErr colourServices(BrColourServicesInfo* info) {
    if (gEngine != nullptr) return gEngine->convert(info);
    if (info != nullptr && info->size == static_cast<int32_t>(sizeof(BrColourServicesInfo))) {
        info->gamutValid = 0;
        info->inGamut = 0;
    }
    return BR_ERR_CANT;
}

} // namespace brhost
