/*
 * Answers the executable path the host reports for its process, chosen only by which editor is
 * configured.
 */
#include "hostapp/suites/host_identity.h"

namespace brhost {

std::string hostModuleFileName(EditorKind editor) {
    return editor == EditorKind::Elements
               ? "C:\\Program Files\\Adobe\\Photoshop Elements 4.0\\PhotoshopElementsEditor.exe"
               : "C:\\Program Files\\Adobe\\Adobe Photoshop CS2\\Photoshop.exe";
}

} // namespace brhost
