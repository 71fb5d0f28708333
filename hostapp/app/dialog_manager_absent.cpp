// Until the dialog manager is in the tree: no dialogs, no window services.
#include "app/dialog_manager.h"

namespace brhost {

void registerDialogManager(SuiteRegistry&) {}
PlatformWindowServices dialogManagerWindowServices() { return {}; }
BrDisplayPixelsProc dialogManagerDisplayPixels() { return nullptr; }
void setDialogManagerDocumentWindows(std::vector<QWidget*>) {}
int32_t dialogManagerLastEndItem() { return 0; }

} // namespace brhost
