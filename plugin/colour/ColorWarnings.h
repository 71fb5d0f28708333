// The three warnings a colour can raise, decided by one rule wherever a
// window shows them (the picker window shows all three, the colour
// libraries window the web-safe and gamut ones). Each warning is shown or
// not and offers the nearest colour without the fault, which its swatch
// shows and applies when clicked.
#pragma once

#include "colour/ColorRecord.h"

#include <cstdint>
#include <optional>

struct ColorWarning {
    bool shown = false;
    ColorRecord offered;
};

// Web-safe: shown when the colour (snapped first when its web-only flag is
// set, so then never) differs as RGB from its web-safe form; offers that form.
ColorWarning WebSafeWarning(const ColorRecord& colour);

// CMYK gamut: nothing when the host cannot tell. Shown when the colour lies
// outside the gamut; offers its CMYK conversion, which lies inside.
std::optional<ColorWarning> GamutWarning(const ColorRecord& colour);

// HVC range: shown when the model holds no colour at the colour's hue, value
// and chroma; offers the strongest chroma it holds at that hue and value.
ColorWarning HvcRangeWarning(const ColorRecord& colour, int32_t hvcHandle);

// While the warning is shown its swatch takes the offered colour; true when
// what the swatch shows changes (compared as RGB), so it needs drawing again.
bool UpdateWarningSwatch(ColorRecord& swatch, const ColorWarning& warning);
