// The conversions through which the program uses the HVC model. Each takes a
// registry handle first and looks it up on every call; an unknown handle
// fails softly (see each operation).
#pragma once

#include "colour/HvcLookUp.h"
#include "colour/HvcRegistry.h"
#include "colour/PackedColor.h"

#include <cstdint>

// True when the colour lies in the model's gamut, with its RGB in *out.
// Out of gamut: *out = white (255, 255, 255) and false. Unknown handle:
// false and *out untouched. Inline: callers convert pixel by pixel, and a
// call per pixel would cost as much as the lookup itself.
inline bool HvcToRgb(int32_t handle, HvcColor hvc, RgbColor* out) {
    const HVCSpace* space = FindHvcSpace(handle);
    if (space == nullptr || out == nullptr) return false;
    if (hvc_lookup::LookUp(*space, hvc, out)) return true;
    *out = PackColor(255, 255, 255);
    return false;
}

// The RGB a colour record of the HVC space converts to: the model's colour,
// white outside its gamut, black when the handle names no model.
RgbColor HvcRecordToRgb(int32_t handle, HvcColor hvc);

// HvcToRgb over a run of colours with one registry lookup, for painting
// planes: out[i] and inGamut[i] (inGamut may be null) as HvcToRgb answers
// them. Answers how many lie in gamut; -1, with nothing written, for an
// unknown handle.
int32_t HvcToRgbRun(int32_t handle, const HvcColor* hvc, RgbColor* out, bool* inGamut,
                    int32_t count);

// The HVC colour of an RGB colour, its chroma held inside the cell's limit.
// Unknown handle: *out untouched.
void RgbToHvc(int32_t handle, RgbColor rgb, HvcColor* out);

// The chroma limit of a hue and value; -1 for an unknown handle.
float MaxChroma(int32_t handle, int32_t hue, int32_t value);
