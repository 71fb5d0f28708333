// The module's entry point (brindel/plugin_main.h gives the contract).
#pragma once

#include "brindel/plugin_main.h"

BR_EXPORT void PluginMain(int16_t selector, void* params, intptr_t* data, int16_t* result);

namespace host {

// True until the first plug-in object of this load of the module is created.
bool IsFreshModule();
// For tests that play several loads of the module in one process.
void SetFreshModule(bool fresh);

} // namespace host
