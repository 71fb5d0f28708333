// A plug-in module as the host holds it while it is loaded. The plug-in sees
// only an opaque BrPluginRef; the host's suites turn it back into this record
// to reach the module's resources (dialog templates, strings, cursors).
#pragma once

#include "brindel/plugin_main.h"
#include "brindel/resources.h"

#include <cstdint>
#include <string>

namespace brhost {

struct LoadedPlugin {
    // The module's exported resource lookup; never null once loaded.
    BrFindResourceProc findResource = nullptr;
    // The entry point named by the property list.
    BrPluginMainProc entry = nullptr;
    // The per-plug-in data slot handed to every PluginMain call.
    intptr_t dataSlot = 0;
    // Where the module was loaded from, and its name from the property list.
    std::string path;
    std::string name;
    // The dlopen handle, closed when the host unloads the module.
    void* handle = nullptr;
};

inline BrPluginRef toPluginRef(LoadedPlugin* plugin) {
    return reinterpret_cast<BrPluginRef>(plugin);
}

// Null for a null reference; the host never hands out any other kind.
inline LoadedPlugin* fromPluginRef(BrPluginRef ref) { return reinterpret_cast<LoadedPlugin*>(ref); }

} // namespace brhost
