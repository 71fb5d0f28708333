// The lookup every HVC-to-RGB conversion of the model shares: one chroma
// byte in one cell. Single precision throughout; each component is rounded
// half to even after the blend has been stored as a float. The single
// conversions and the runs along an axis both use it, so they give the same
// bytes.
#pragma once

#include "colour/HVCSpace.h"
#include "colour/PackedColor.h"

#include <cstdint>

namespace hvc_lookup {

// Entries are read four bytes at a time: the lookup storage has a guard entry
// past its last entry.
inline RgbColor Blend(const Rgb8* p, float wp, const Rgb8* q, float wq) {
    return PackNearest(Add(Scale(LoadPadded(p), wp), Scale(LoadPadded(q), wq)));
}

inline RgbColor BlendWithGrey(const Rgb8* e, float b, float grey) {
    return PackNearest(Add(Scale(LoadPadded(e), b), Splat(grey)));
}

// Chroma byte c, whose step is `step`, in the packed cell `cell` of value v:
// true with the colour in *out, false (and *out untouched) outside the gamut.
[[gnu::always_inline]] inline bool LookUpCell(const HVCSpace& space, uint32_t cell, int32_t v,
                                              int32_t c, const ChromaStep& step, RgbColor* out) {
    const int32_t lim = static_cast<int32_t>(cell & 0xFFu);
    const Rgb8* entry = space.LookupEntries() + (cell >> 8);

    if (step.firstStep) {
        // First step: the grey blended with the cell's first entry.
        if (c >= lim) return false;
        *out = BlendWithGrey(entry, step.b, static_cast<float>(v) * step.oneMinusB);
        return true;
    }
    if (lim >= step.wholeFrom) {
        *out = Blend(entry + step.e0, step.w, entry + step.e1, step.oneMinusW);
        return true;
    }
    // The last, partial step of the ramp ends exactly at the limit.
    if (c > lim) return false;
    const int32_t a = step.startOfLastStep;
    const float bw = lim > a ? static_cast<float>(c - a) / static_cast<float>(lim - a) : 1.0f;
    *out = Blend(entry + step.e0, 1.0f - bw, entry + step.e1, bw);
    return true;
}

[[gnu::always_inline]] inline bool LookUp(const HVCSpace& space, int32_t h, int32_t v, int32_t c,
                                          RgbColor* out) {
    return LookUpCell(space, space.PackedCells()[HVCSpace::PackedIndex(h, v)], v, c,
                      space.StepOfChroma(c), out);
}

} // namespace hvc_lookup
