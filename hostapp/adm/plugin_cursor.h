// The plug-in's cursor (the eyedropper): shown over the application until the
// pointer moves on, as the platform's set-cursor call does.
#pragma once

#include <QCursor>

#include <cstdint>

namespace brhost::adm {

void showPluginCursor(const QCursor& cursor, int32_t resourceId);
// Called on pointer movement: the application's own cursors come back.
void releasePluginCursor();
// The resource id of the cursor shown now, 0 when none.
int32_t shownCursorResource();

} // namespace brhost::adm
