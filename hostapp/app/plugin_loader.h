// Opens a plug-in module and checks that it is a colour picker this host can
// call: the resource lookup exported, a readable property list of kind
// '8BCM', and the entry point it names.
#pragma once

#include "hostapp/app/loaded_plugin.h"

#include <filesystem>
#include <memory>
#include <string>

namespace brhost {

struct PluginModuleCloser {
    void operator()(LoadedPlugin* plugin) const;
};
using PluginHandle = std::unique_ptr<LoadedPlugin, PluginModuleCloser>;

// The module, or null with a one-line reason in *error.
PluginHandle loadPlugin(const std::filesystem::path& path, std::string* error);

// Brindel.so beside the running executable.
std::filesystem::path defaultPluginPath();

} // namespace brhost
