/*
 * The base destructor ends each call by releasing the shared suites; PickerPlugin routes a
 * selector to About or Pick.
 */
#include "host/Plugin.h"

#include "brindel/plugin_main.h"
#include "host/GlobalSuites.h"

Plugin::~Plugin() { host::ReleaseGlobalSuites(); }

bool PickerPlugin::Dispatch(int16_t selector, void* params) {
    fParams = params;
    if (selector == BR_SELECTOR_ABOUT) About(params);
    else if (selector == BR_SELECTOR_PICK) Pick();
    return true;
}
