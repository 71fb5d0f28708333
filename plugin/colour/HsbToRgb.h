// HSB bytes to RGB, as the HSB planes and sliders are drawn: hue byte
// 0..255 (a full turn), saturation and brightness 0..255. Double precision;
// each component is truncated toward zero.
#pragma once

#include "colour/PackedColor.h"

RgbColor HsbBytesToRgb(int32_t hue, int32_t saturation, int32_t brightness);

// Where the conversion puts its levels on red, green and blue in each sixth
// of the hue circle (0..5, any other counts as the last): v the brightness,
// p the lowest, q falling and t rising through the sixth. The HSB field's
// fast rows place their levels the same way.
template <class Level>
constexpr void PlaceHsbLevels(int32_t sextant, Level v, Level p, Level q, Level t, Level& r,
                              Level& g, Level& b) {
    switch (sextant) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
}
