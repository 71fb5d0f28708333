/*
 * Keeps five host suites in static storage. Each is acquired on first use through its accessor,
 * and all are released together by ReleaseGlobalSuites, which the plug-in object's destructor
 * calls.
 */
#include "host/GlobalSuites.h"

namespace host {

namespace {
HostSuite gActionDescriptor{BR_ACTION_DESCRIPTOR_SUITE, BR_ACTION_DESCRIPTOR_SUITE_VERSION};
HostSuite gDescriptorRegistry{BR_DESCRIPTOR_REGISTRY_SUITE, BR_DESCRIPTOR_REGISTRY_SUITE_VERSION};
HostSuite gFileList{BR_FILE_LIST_SUITE, BR_FILE_LIST_SUITE_VERSION};
HostSuite gProperty{BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION};
HostSuite gPlatform{BR_PLATFORM_SUITE, BR_PLATFORM_SUITE_VERSION};
} // namespace

HostSuite& PropertySuite() { return gProperty; }
HostSuite& FileListSuite() { return gFileList; }
HostSuite& DescriptorRegistrySuite() { return gDescriptorRegistry; }
HostSuite& ActionDescriptorSuite() { return gActionDescriptor; }
HostSuite& PlatformSuite() { return gPlatform; }

// Release skips a suite that was never acquired, so this is correct when a call used only some of
// them.
void ReleaseGlobalSuites() noexcept {
    gActionDescriptor.Release();
    gDescriptorRegistry.Release();
    gFileList.Release();
    gProperty.Release();
    gPlatform.Release();
}

} // namespace host
