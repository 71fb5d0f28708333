// Modal runs as nested event loops. Runs nest; each ends with the id of the
// item that ended it. While a run is active the input router keeps the
// host's other windows from taking input and hands their mouse events to the
// mouse watch.
#pragma once

#include <cstdint>
#include <functional>

namespace brhost::adm {

class AdmDialog;

// Shows the dialog and runs it modally; answers the ending item id.
int32_t runModalDialog(AdmDialog* dialog);
// Ends the innermost run of the dialog with that item id (no-op when it is
// not running).
void endModalRun(AdmDialog* dialog, int32_t itemId);
bool isModalRunning(const AdmDialog* dialog);
// The dialog of the innermost run, or null.
AdmDialog* innermostModalDialog();
int modalDepth();
// The item id that ended the most recent outermost run (0 before any, and
// after forgetting it).
int32_t lastOutermostEndItem();
void forgetLastOutermostEndItem();
// A dialog going away while it runs ends its runs as cancelled.
void abandonModalRuns(AdmDialog* dialog);

// Called from the nested event loop once a run's dialog is shown (for
// automation); one hook at a time, null to remove.
using ModalStartedHook = std::function<void(AdmDialog*)>;
void setModalStartedHook(ModalStartedHook hook);

} // namespace brhost::adm
