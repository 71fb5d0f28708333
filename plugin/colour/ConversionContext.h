// The module-wide conversion context of the colour records: the host's
// colour-services callback and the handle of the current HVC model. The
// entry point installs it at the start of each pick; everything runs on the
// host's UI thread, so it is plain data.
#pragma once

#include "brindel/colour_services.h"

#include <cstdint>

// hvcHandle refers to the handle the plug-in object keeps (it must outlive
// the pick); nullptr means no model. A null callback refuses every host
// conversion, as a refusing host would.
void SetConversionContext(BrColourServicesProc colourServices, const int32_t* hvcHandle);
void ClearConversionContext();

BrColourServicesProc CurrentColourServices();
// -1 when no model is installed.
int32_t CurrentHvcHandle();
// The handle the context refers to, for holders that must always see the
// live handle (a constant -1 when no model is installed).
const int32_t& CurrentHvcHandleRef();

// Installs a context for a scope and restores the previous one after it.
class ScopedConversionContext {
public:
    ScopedConversionContext(BrColourServicesProc colourServices, const int32_t* hvcHandle);
    ~ScopedConversionContext();
    ScopedConversionContext(const ScopedConversionContext&) = delete;
    ScopedConversionContext& operator=(const ScopedConversionContext&) = delete;

private:
    BrColourServicesProc fSavedServices;
    const int32_t* fSavedHandle;
};
