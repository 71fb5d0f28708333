/*
 * Keeps the callback and a pointer to the plug-in's HVC handle in file-scope variables. Each read
 * dereferences the pointer, so a changed handle is seen without installing the context again.
 */
#include "colour/ConversionContext.h"

namespace {
BrColourServicesProc gColourServices = nullptr;
const int32_t* gHvcHandle = nullptr;
} // namespace

void SetConversionContext(BrColourServicesProc colourServices, const int32_t* hvcHandle) {
    gColourServices = colourServices;
    gHvcHandle = hvcHandle;
}

void ClearConversionContext() { SetConversionContext(nullptr, nullptr); }

BrColourServicesProc CurrentColourServices() { return gColourServices; }

int32_t CurrentHvcHandle() { return CurrentHvcHandleRef(); }

const int32_t& CurrentHvcHandleRef() {
    // A static constant gives the returned reference a lifetime beyond the call when no model is
    // installed.
    static const int32_t kNoModel = -1;
    return gHvcHandle != nullptr ? *gHvcHandle : kNoModel;
}

ScopedConversionContext::ScopedConversionContext(BrColourServicesProc colourServices,
                                                 const int32_t* hvcHandle)
    : fSavedServices(gColourServices), fSavedHandle(gHvcHandle) {
    SetConversionContext(colourServices, hvcHandle);
}

ScopedConversionContext::~ScopedConversionContext() {
    SetConversionContext(fSavedServices, fSavedHandle);
}
