#include "host/PluginMain.h"

#include "host/GlobalSuites.h"
#include "host/HostMemory.h"
#include "host/Plugin.h"
#include "host/PluginCreation.h"
#include "host/SuiteErrorMap.h"
#include "platform/WindowServices.h"

namespace host {

namespace {
bool gFreshModule = true;
} // namespace

bool IsFreshModule() { return gFreshModule; }
void SetFreshModule(bool fresh) { gFreshModule = fresh; }

} // namespace host

namespace {

const BrBasicSuite* BasicSuiteOf(int16_t selector, const void* params) {
    if (params == nullptr) return nullptr;
    if (selector == BR_SELECTOR_ABOUT) return static_cast<const BrAboutParams*>(params)->basicSuite;
    return static_cast<const BrPickerParams*>(params)->basicSuite;
}

// Runs one call; answers the result code. Nothing escapes.
int16_t RunCall(int16_t selector, void* params, intptr_t& slot) {
    Plugin* plugin = reinterpret_cast<Plugin*>(slot);
    // Destroys the call's object (and clears the slot) whatever happens.
    auto finish = [&]() noexcept {
        Plugin* owned = reinterpret_cast<Plugin*>(slot);
        slot = 0;
        try {
            delete owned;
        } catch (...) {}
    };
    try {
        if (plugin == nullptr) {
            plugin = host::CreatePlugin(selector, params);
            if (plugin == nullptr) return BR_RESULT_HOST_INSUFFICIENT;
            slot = reinterpret_cast<intptr_t>(plugin);
            host::SetFreshModule(false);
        } else if (host::IsFreshModule()) {
            // An object from an earlier load of the module: not ours to touch.
            slot = 0;
            return BR_RESULT_BAD_PARAMETER;
        }
        const int16_t result = plugin->Result();
        if (plugin->Dispatch(selector, params)) finish();
        return result;
    } catch (Plugin* thrown) {
        const int16_t result =
            thrown != nullptr ? thrown->Result() : int16_t{BR_RESULT_BAD_PARAMETER};
        if (thrown != nullptr && thrown != reinterpret_cast<Plugin*>(slot)) delete thrown;
        finish();
        return result;
    } catch (uint32_t error) {
        finish();
        return host::ResultForSuiteError(error);
    } catch (int16_t code) {
        finish();
        return code;
    } catch (...) {
        finish();
        return BR_RESULT_BAD_PARAMETER;
    }
}

} // namespace

void PluginMain(int16_t selector, void* params, intptr_t* data, int16_t* result) {
    host::SetCurrentBasicSuite(BasicSuiteOf(selector, params));
    platform::InstallMessageBoxHandler();
    intptr_t localSlot = 0;
    intptr_t& slot = data != nullptr ? *data : localSlot;
    const int16_t code = RunCall(selector, params, slot);
    if (result != nullptr) *result = code;
    // Suites acquired for a plug-in object that never came to be are
    // balanced here too.
    host::ReleaseGlobalSuites();
    host::SetCurrentBasicSuite(nullptr);
}
