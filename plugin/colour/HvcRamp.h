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

// The list between two hue pages: X weighs w, Y weighs 1 - w.
void BlendAcrossHue(const RampList& x, float w, const RampList& y, float chromaScale,
                    RampList& out);

// Two value rows' lists, B and C, with what blending them needs whatever
// the weight: set once for all the cells between the two rows. S is the
// list with the smaller limit, Lg the other.
struct ValueRowPair {
    void Set(const RampList& b, const RampList& c, float chromaScale);

    bool bSmaller; // S is B
    int32_t nS, nL;
    float qS, qL; // the two limits
    uint32_t sLast, lgLast;
    // Entry i as floats, as RampList::AtF(i) reads it (i < nS).
    RgbF sF[RampList::kCapacity];
    RgbF lgF[RampList::kCapacity];
    // Lg's colour at the chroma where S ends (the partial step's far end).
    RgbF lgWhereSEnds;
    // Per entry e past S's end (nS - 1 <= e < nL - 1): its chroma
    // (e / chromaScale) and how far it lies from S's limit towards Lg's.
    float entryChroma[RampList::kCapacity];
    float towardsLg[RampList::kCapacity];
};

// The list between two value rows: B weighs wB, C weighs 1 - wB; each list's
// own limit shapes the partial step at the end of the shorter one.
void BlendAcrossValue(const ValueRowPair& rows, float wB, RampList& out);
