// Who the host says it is: the main module's file name the plug-in checks,
// as the Windows editor's process would report it.
#pragma once

#include "hostapp/suites/host_config.h"

#include <string>

namespace brhost {

// A backslash-separated Windows path ending in Photoshop.exe for the full
// editor and PhotoshopElementsEditor.exe for the elements editor.
std::string hostModuleFileName(EditorKind editor);

} // namespace brhost
