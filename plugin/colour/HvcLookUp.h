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

// A whole step: entries e0 and e1 with the step's four-lane weights, whose
// zero fourth lane leaves the fourth byte zero.
inline RgbColor BlendWhole(const Rgb8* entry, const ChromaStep& step) {
    return PackNearestOfThree(
        Add(Multiply(LoadPadded(entry + step.e0), LoadLanes(step.w)),
            Multiply(LoadPadded(entry + step.e1), LoadLanes(step.oneMinusW))));
}

// Chroma byte c, whose step is `step`, in the packed cell `cell` (its ramp
// in `entries`) of value v: true with the colour in *out, false (and *out
// untouched) outside the gamut. The limit decides the common cases
// (outside, a whole step) with one comparison each, before the first and
// the last, partial step.
[[gnu::always_inline]] inline bool LookUpCell(const Rgb8* entries, uint32_t cell, int32_t v,
                                              int32_t c, const ChromaStep& step, RgbColor* out) {
    const int32_t lim = static_cast<int32_t>(cell & 0xFFu);
    if (lim < step.lowestLimit) return false;
    const Rgb8* entry = entries + (cell >> 8);
    if (lim >= step.wholeFromPastFirst) {
        *out = BlendWhole(entry, step);
        return true;
    }
    if (step.firstStep) {
        // First step: the grey blended with the cell's first entry.
        *out = BlendWithGrey(entry, step.b, static_cast<float>(v) * step.oneMinusB);
        return true;
    }
    // The last, partial step of the ramp ends exactly at the limit.
    const int32_t a = step.startOfLastStep;
    const float bw = lim > a ? static_cast<float>(c - a) / static_cast<float>(lim - a) : 1.0f;
    *out = Blend(entry + step.e0, 1.0f - bw, entry + step.e1, bw);
    return true;
}

// The single conversion's lookup, through the value-major cells.
[[gnu::always_inline]] inline bool LookUp(const HVCSpace& space, HvcColor hvc, RgbColor* out) {
    return LookUpCell(space.LookupEntries(),
                      space.ValueMajorCells()[HVCSpace::ValueMajorIndex(hvc)], ColorByte(hvc, 1),
                      ColorByte(hvc, 2), space.StepOfChroma(ColorByte(hvc, 2)), out);
}

} // namespace hvc_lookup
