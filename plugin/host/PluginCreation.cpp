#include "host/PluginCreation.h"

#include "brindel/host_suites.h"
#include "brindel/plugin_main.h"
#include "host/AdmSuiteTable.h"
#include "host/Brindel.h"
#include "host/GlobalSuites.h"
#include "platform/SystemServices.h"

namespace host {

std::optional<int32_t> HostVersion() {
    try {
        const BrPropertySuite& property = PropertySuite().Get<BrPropertySuite>();
        if (property.getProperty == nullptr) return std::nullopt;
        intptr_t value = 0;
        if (property.getProperty(BR_HOST_SIGNATURE, BR_PROPERTY_VERSION, 0, &value) != BR_NO_ERR)
            return std::nullopt;
        return static_cast<int32_t>(value);
    } catch (uint32_t) {
        // No property suite: the version cannot be read.
        return std::nullopt;
    }
}

bool IsSupportedHost(HostKind kind, int32_t packedVersion) {
    const int32_t major = static_cast<int32_t>(static_cast<uint32_t>(packedVersion) >> 16);
    return major >= MinimumMajorVersion(kind);
}

Plugin* CreatePlugin(int16_t selector, void* params) {
    adm::Suites(); // the dialog-manager table lives from the first object on
    if (params == nullptr) return nullptr;
    if (selector != BR_SELECTOR_ABOUT &&
        static_cast<const BrPickerParams*>(params)->hostSignature != BR_HOST_SIGNATURE)
        return nullptr;
    // Without a version there is nothing to compare with: treated like a host
    // the plug-in does not know.
    const std::optional<int32_t> version = HostVersion();
    const std::optional<HostKind> kind = HostKindFromModulePath(platform::HostModuleFileName());
    if (!version || !kind || !IsSupportedHost(*kind, *version)) return nullptr;
    SetCurrentHostKind(*kind);
    return new Brindel();
}

} // namespace host
