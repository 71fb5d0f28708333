// Chroma ramps of the HVC model and the two blends that build them from the
// reference lists: across neighbouring hue pages and across value rows.
//
// All arithmetic is single precision. Nearest() rounds halves to even after
// the value has been stored as a float; the low byte of each component is
// kept, as the ramps hold bytes.
#pragma once

#include "colour/RgbLanes.h"

#include <cstdint>

// A list of ramp entries (entry e is chroma step e + 1) with its chroma limit.
// No list built from the reference table holds more than 25 entries.
struct RampList {
    static constexpr int kCapacity = 32;
    int32_t count = 0;
    int32_t limit = 0;
    // R | G << 8 | B << 16 per entry: one load per entry for the blends.
    uint32_t packed[kCapacity];

    // Appends when there is room; the last slot absorbs overflow so a
    // malformed table cannot write past the list.
    void Append(uint32_t e) {
        if (count < kCapacity) packed[count++] = e;
        else packed[kCapacity - 1] = e;
    }
    Rgb8 Entry(int32_t i) const { return Unpack(packed[i]); }
    RgbF F(int32_t i) const { return FromBits(packed[i]); }
    // Entry i, held to the list so a short list never reads outside itself.
    RgbF AtF(int32_t i) const { return F(i < 0 ? 0 : (i >= count ? count - 1 : i)); }
    RgbF LastF() const { return F(count - 1); }
};

// A list's entries as floats, for the many blends of the same two lists:
// index i reads as RampList::AtF(i) does, the last entry repeating up to the
// capacity.
struct RampFloats {
    RgbF f[RampList::kCapacity];
    void Set(const RampList& list) {
        for (int32_t i = 0; i < RampList::kCapacity; ++i)
            f[i] = list.count > 0 ? list.AtF(i) : Splat(0.0f);
    }
};

// The list between two hue pages: X weighs w, Y weighs 1 - w.
void BlendAcrossHue(const RampList& x, float w, const RampList& y, float chromaScale,
                    RampList& out);

// The list between two value rows: B weighs wB, C weighs 1 - wB; each list's
// own limit shapes the partial step at the end of the shorter one. bF and
// cF are the two lists' entries as floats.
void BlendAcrossValue(const RampList& b, const RampFloats& bF, float wB, const RampList& c,
                      const RampFloats& cF, float chromaScale, RampList& out);
