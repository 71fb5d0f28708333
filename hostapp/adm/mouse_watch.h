// The mouse watch of the Platform Suite: one at a time, called with the
// platform's non-client mouse messages for presses and drags on the host's
// other windows while a modal run is active.
#pragma once

#include "brindel/platform_suite.h"

#include <QPoint>

class QWidget;

namespace brhost::adm {

BrMouseWatchRef installWatch(BrMouseWatchProc proc);
void removeWatch(BrMouseWatchRef watch);
bool watchInstalled();
// Calls the watch; true when it swallowed the event.
bool deliverToWatch(int32_t message, int32_t hitTest, QPoint screenPoint);
// The hit-test code of a point on a host window: BR_HIT_CAPTION where the
// widget (or an ancestor) has the property "brHitTest" set to it, else
// BR_HIT_CLIENT.
int32_t hitTestOf(QWidget* widget);

} // namespace brhost::adm
