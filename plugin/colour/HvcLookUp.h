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
    const auto* bytes = reinterpret_cast<const uint8_t*>(entry);
    const auto* e0 = reinterpret_cast<const Rgb8*>(bytes + step.e0Bytes);
    const auto* e1 = reinterpret_cast<const Rgb8*>(bytes + step.e1Bytes);
    return PackNearestOfThree(Add(Multiply(LoadPadded(e0), LoadLanes(step.w)),
                                  Multiply(LoadPadded(e1), LoadLanes(step.oneMinusW))));
}

// Chroma byte c, whose step is `step`, in the cell of limit `lim` and value
// v whose ramp starts at `entry`: true with the colour in *out, false (and
// *out untouched) outside the gamut. The limit decides the common cases
// (outside, a whole step) with one comparison each, before the first and
// the last, partial step.
[[gnu::always_inline]] inline bool LookUpRamp(const Rgb8* entry, int32_t lim, int32_t v, int32_t c,
                                              const ChromaStep& step, RgbColor* out) {
    if (lim < step.lowestLimit) return false;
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

// The same for a packed cell of PackedCells(), its ramp in `entries`.
[[gnu::always_inline]] inline bool LookUpCell(const Rgb8* entries, uint32_t cell, int32_t v,
                                              int32_t c, const ChromaStep& step, RgbColor* out) {
    return LookUpRamp(entries + (cell >> 8), static_cast<int32_t>(cell & 0xFFu), v, c, step, out);
}

// The same for a cell of ValueMajorCells().
[[gnu::always_inline]] inline bool LookUpValueMajorCell(const HVCSpace& space, uint32_t cell,
                                                        int32_t v, int32_t c,
                                                        const ChromaStep& step, RgbColor* out) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(space.LookupEntries());
    return LookUpRamp(reinterpret_cast<const Rgb8*>(bytes + (cell >> 8)),
                      static_cast<int32_t>(cell & 0xFFu), v, c, step, out);
}

// The single conversion's lookup.
[[gnu::always_inline]] inline bool LookUp(const HVCSpace& space, HvcColor hvc, RgbColor* out) {
    return LookUpValueMajorCell(space, space.ValueMajorCells()[HVCSpace::ValueMajorIndex(hvc)],
                                ColorByte(hvc, 1), ColorByte(hvc, 2),
                                space.StepOfChroma(ColorByte(hvc, 2)), out);
}

} // namespace hvc_lookup
