// The Platform Suite services bound to the host's windows: screen pixels,
// device contexts on items, and the mouse watch. The rest of the Platform
// Suite lives with the application.
//
// Screen pixels are read from the host's own windows by rendering them, so
// they are exact and work on the offscreen platform too: the running dialog
// first, then the other dialogs, the document windows and any other visible
// window. Elsewhere on the screen they come from the window system
// (desktop_pixels.h).
//
// The mouse watch is called while a modal run is active for presses, drags
// and releases on the host's other windows, as BR_MSG_NC_LBUTTON_DOWN,
// BR_MSG_NC_MOUSE_MOVE and BR_MSG_NC_LBUTTON_UP with the screen point. A
// press there grabs the mouse, so the drag goes on over any window, the
// host's or another program's, until the release. The hit-test code is BR_HIT_CLIENT, or the value
// of the property "brHitTest" of the widget under the pointer or an ancestor (a document window's
// title strip sets BR_HIT_CAPTION). Those windows are disabled during the run: they never see the
// event, whatever the watch answers.
#pragma once

#include "brindel/platform_suite.h"

#include <vector>

class QWidget;

namespace brhost::adm {

BrBool getScreenPixel(int32_t x, int32_t y, uint8_t rgb[3]);
// Available while the item is being drawn (inside its draw procedure); null
// otherwise, since the host draws only when the window system asks it to.
BrDeviceContext getWindowContext(BrWindowRef window);
void releaseWindowContext(BrWindowRef window, BrDeviceContext context);
BrMouseWatchRef installMouseWatch(BrMouseWatchProc proc);
void removeMouseWatch(BrMouseWatchRef watch);

// The host's document windows (read by getScreenPixel before other windows).
void setDocumentWindows(std::vector<QWidget*> windows);
// Document window index, or null.
QWidget* documentWindow(size_t index);
// The id of the item that ended the most recent outermost modal run; 0
// when none ran since the last forgetLastModalEndItem.
int32_t lastModalEndItem();
void forgetLastModalEndItem();

} // namespace brhost::adm
