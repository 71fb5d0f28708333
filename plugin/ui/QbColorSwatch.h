// A plain colour swatch of the palette panel (a base colour).
#pragma once

#include "ui/Simple_Color_Display.h"

class QbColorSwatch : public Simple_Color_Display {
public:
    QbColorSwatch(Dialog_Runner* window, int32_t itemId, const ColorRecord* colour)
        : Simple_Color_Display(window, itemId, colour) {}
    ~QbColorSwatch() override = default;
};
