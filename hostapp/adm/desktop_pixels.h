// Pixels of the screen outside the host's own windows: other programs'
// windows and the desktop. On X11 they are read back from the window system;
// on Wayland no program may read the screen, which is said once on standard
// error; offscreen there is no screen to read.
#pragma once

#include <QPoint>

#include <cstdint>

namespace brhost::adm {

// False when the point cannot be read.
bool readDesktopPixel(QPoint global, uint8_t rgb[3]);

} // namespace brhost::adm
