#include "host/PluginMain.h"

#include "host/GlobalSuites.h"
#include "host/HostMemory.h"
#include "host/HostProcedureGuard.h"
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

// Destroys the call's object and clears the slot.
void FinishCall(intptr_t& slot) noexcept {
    Plugin* owned = reinterpret_cast<Plugin*>(slot);
    slot = 0;
    host::GuardedCall([owned] { delete owned; });
}

// Creates the call's object when there is none and dispatches the selector
// to it; answers the result code. Failures are thrown to RunCall.
int16_t DispatchCall(int16_t selector, void* params, intptr_t& slot) {
    Plugin* plugin = reinterpret_cast<Plugin*>(slot);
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
    if (plugin->Dispatch(selector, params)) FinishCall(slot);
    return result;
}

// Runs one call; answers the result code. Nothing escapes.
int16_t RunCall(int16_t selector, void* params, intptr_t& slot) {
    bool completed = false;
    const int16_t result = host::GuardedCall<int16_t>(BR_RESULT_BAD_PARAMETER, [&]() -> int16_t {
        try {
            const int16_t dispatched = DispatchCall(selector, params, slot);
            completed = true;
            return dispatched;
        } catch (Plugin* thrown) {
            const int16_t code =
                thrown != nullptr ? thrown->Result() : int16_t{BR_RESULT_BAD_PARAMETER};
            if (thrown != nullptr && thrown != reinterpret_cast<Plugin*>(slot)) delete thrown;
            return code;
        } catch (uint32_t error) {
            return host::ResultForSuiteError(error);
        } catch (int16_t code) {
            return code;
        }
    });
    // Any failure, the ones the guard answers -50 for included, ends the
    // call's object.
    if (!completed) FinishCall(slot);
    return result;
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
