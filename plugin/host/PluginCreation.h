// The checks that decide whether the plug-in runs in this host at all, and
// the creation of the plug-in object.
#pragma once

#include "host/HostKind.h"

#include <cstdint>
#include <optional>

class Plugin;

namespace host {

// The host's packed version (major << 16 | minor << 8 | fix) from the
// property suite; none when it cannot be read.
std::optional<int32_t> HostVersion();

// Whether a host of that kind and packed version is one the plug-in runs in.
bool IsSupportedHost(HostKind kind, int32_t packedVersion);

// The plug-in object for the call, or null when the host is not one the
// plug-in runs in (no parameter block, wrong signature for a pick, unknown
// module name, too old, or a version that cannot be read). A refused memory
// block throws.
Plugin* CreatePlugin(int16_t selector, void* params);

} // namespace host
