/*
 * Opens the colour engine with the default CMYK profile, installs it and builds the HVC model; the
 * destructor undoes both, and Use points conversions at the model handle.
 */
#include "RealColourServices.h"

#include "colour/ConversionContext.h"
#include "colour/HvcRegistry.h"

RealColourServices::RealColourServices() {
    fEngine = brhost::ColourEngine::open(brhost::kDefaultCmykProfile, &fError);
    // On failure fError holds the reason and fHvc stays -1.
    if (!fEngine) return;
    brhost::installColourEngine(fEngine.get());
    fHvc = CreateHvcSpace();
}

RealColourServices::~RealColourServices() {
    if (!fEngine) return;
    ReleaseHvcSpace(fHvc);
    brhost::installColourEngine(nullptr);
}

void RealColourServices::Use() const { SetConversionContext(brhost::colourServices, &fHvc); }
