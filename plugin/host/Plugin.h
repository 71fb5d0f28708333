// The class family that turns one host call into one plug-in action.
// PluginMain creates the object, dispatches the selector to it and destroys
// it before returning: nothing of it outlives the call.
#pragma once

#include "host/HostMemory.h"

#include <cstdint>

class Plugin : public HostObject {
public:
    Plugin() = default;
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // The About selector; the default does nothing.
    virtual bool About(void* params) { return true; }
    // Releases the host suites shared by the whole plug-in.
    virtual ~Plugin();
    // Handles the selector; true when the call is complete.
    virtual bool Dispatch(int16_t selector, void* params) = 0;

    int16_t Result() const { return fResult; }
    void SetResult(int16_t result) { fResult = result; }

private:
    int16_t fResult = 0;
};

class PickerPlugin : public Plugin {
public:
    // Keeps the parameter block, then About for selector 0, Pick for 1;
    // other selectors do nothing. Always true.
    bool Dispatch(int16_t selector, void* params) override;
    virtual void Pick() {}

protected:
    // The parameter block of the current call: picker or about parameters.
    void* Params() const { return fParams; }

private:
    void* fParams = nullptr;
};
