/*
 * Reads one screen pixel at a global point by grabbing a 1 x 1 area of the screen under it. This
 * works only on the X11 (xcb) platform. Any other platform, no screen at the point or an empty
 * grab answers false.
 */
#include "hostapp/adm/desktop_pixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace brhost::adm {

bool readDesktopPixel(QPoint global, uint8_t rgb[3]) {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith("wayland")) {
        // The function-static flag limits the Wayland notice to the first call in the process.
        static bool told = false;
        if (!told)
            std::fputs("brindel-host: on Wayland the eyedropper reads only the host's own "
                       "windows; the rest of the screen cannot be read\n",
                       stderr);
        told = true;
        return false;
    }
    if (platform != "xcb") return false;
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen) return false;
    // Window 0 is the whole screen; the point is given relative to it.
    const QPoint at = global - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1) return false;
    const QRgb c = pixel.pixel(0, 0);
    rgb[0] = uint8_t(qRed(c));
    rgb[1] = uint8_t(qGreen(c));
    rgb[2] = uint8_t(qBlue(c));
    return true;
}

} // namespace brhost::adm
