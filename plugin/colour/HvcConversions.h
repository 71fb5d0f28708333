// The conversions through which the program uses the HVC model. Each takes a
// registry handle first and looks it up on every call; an unknown handle
// fails softly (see each operation).
#pragma once

#include "colour/PackedColor.h"

#include <cstdint>

// True when the colour lies in the model's gamut, with its RGB in *out.
// Out of gamut: *out = white (255, 255, 255) and false. Unknown handle:
// false and *out untouched.
bool HvcToRgb(int32_t handle, HvcColor hvc, RgbColor* out);

// The HVC colour of an RGB colour, its chroma held inside the cell's limit.
// Unknown handle: *out untouched.
void RgbToHvc(int32_t handle, RgbColor rgb, HvcColor* out);

// The chroma limit of a hue and value; -1 for an unknown handle.
float MaxChroma(int32_t handle, int32_t hue, int32_t value);
