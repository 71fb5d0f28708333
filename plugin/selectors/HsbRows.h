// Rows of HSB colours for the HSB field, painted with exactly the bytes
// HsbBytesToRgb gives, but fast enough to repaint the whole 256 x 256 field
// on every mouse step.
//
// HsbBytesToRgb gives each output channel as trunc(v (1 - s A) 255), with
// s = S / 255, v = B / 255 and A one of 0, 1, f, 1 - f for the hue's
// sextant and fraction f (and the brightness itself when S = 0). With a
// hue byte H, f = (3H mod 128) / 128 exactly, so A is always k / 128 for
// some k in 0..128: a row of constant s and v needs only 129 distinct
// channel values, looked up per pixel.
#pragma once

#include <cstdint>

struct HsbCursor;

// One row whose hue bytes run from start.hue upwards across the row
// (saturation and brightness constant). Components outside 0..255 fall back
// to HsbBytesToRgb pixel by pixel.
void PaintHsbHueRow(const HsbCursor& start, int32_t width, uint8_t* red, uint8_t* green,
                    uint8_t* blue);
// One row whose saturation runs from start.saturation upwards (hue and
// brightness constant).
void PaintHsbSaturationRow(const HsbCursor& start, int32_t width, uint8_t* red, uint8_t* green,
                           uint8_t* blue);
// Any row: one HsbBytesToRgb per pixel, the component `running` (0 hue,
// 1 saturation, 2 brightness) rising by one per pixel.
void PaintHsbRowSlowly(const HsbCursor& start, int32_t running, int32_t width, uint8_t* red,
                       uint8_t* green, uint8_t* blue);
