// Dialog units to pixels: x * 3 / 2 and y * 7 / 4, so the 175 x 150 unit
// colour field is 262 x 262 pixels.
#pragma once

#include <QRect>

namespace brhost::adm {

inline int unitsToPixelsX(int x) { return x * 3 / 2; }
inline int unitsToPixelsY(int y) { return y * 7 / 4; }
inline QRect toPixels(int x, int y, int width, int height) {
    return QRect(unitsToPixelsX(x), unitsToPixelsY(y), unitsToPixelsX(width),
                 unitsToPixelsY(height));
}

} // namespace brhost::adm
