// Host suites shared by the whole plug-in and released when the plug-in
// object of the call goes: property, file list, descriptor registry,
// action descriptor, and our own Platform Suite.
#pragma once

#include "brindel/host_suites.h"
#include "brindel/platform_suite.h"
#include "host/HostSuite.h"

namespace host {

HostSuite& PropertySuite();
HostSuite& FileListSuite();
HostSuite& DescriptorRegistrySuite();
HostSuite& ActionDescriptorSuite();
HostSuite& PlatformSuite();

// Releases every suite above that was acquired.
void ReleaseGlobalSuites() noexcept;

} // namespace host
