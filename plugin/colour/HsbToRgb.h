// HSB bytes to RGB, as the HSB planes and sliders are drawn: hue byte
// 0..255 (a full turn), saturation and brightness 0..255. Double precision;
// each component is truncated toward zero.
#pragma once

#include "colour/PackedColor.h"

RgbColor HsbBytesToRgb(int32_t hue, int32_t saturation, int32_t brightness);
