// Where the host and brindel find their install folder (the plug-in's
// presets, the sample colour books) when none is given.
#pragma once

#include <filesystem>

namespace brhost {

// host-install/ beside the executable's folder, which the build fills with
// the sample colour books, or share/brindel/ there once installed; empty
// when the executable's path cannot be read.
std::filesystem::path defaultInstallFolder();

} // namespace brhost
