#include "colour/HvcAxisRows.h"

#include "colour/HVCSpace.h"
#include "colour/HvcLookUp.h"
#include "colour/HvcRegistry.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kAxisBytes = 256;
constexpr int32_t kHue = 0, kValue = 1, kChroma = 2;

void Put(const RgbRows& out, int32_t i, RgbColor c) {
    out.red[i] = static_cast<uint8_t>(c);
    out.green[i] = static_cast<uint8_t>(c >> 8);
    out.blue[i] = static_cast<uint8_t>(c >> 16);
}

void Fill(const RgbRows& out, int32_t from, int32_t to, RgbColor c) {
    if (to <= from) return;
    const auto n = static_cast<std::size_t>(to - from);
    std::memset(out.red + from, ColorByte(c, 0), n);
    std::memset(out.green + from, ColorByte(c, 1), n);
    std::memset(out.blue + from, ColorByte(c, 2), n);
}

// Byte i of a chroma run blending terms a and b with that byte's weights:
// the arithmetic of the single lookup.
void BlendOne(const RgbRows& out, int32_t i, RgbF a, RgbF b, const float* w0, const float* w1) {
    Put(out, i, PackNearest(Add(Scale(a, w0[i]), Scale(b, w1[i]))));
}

#if defined(BRINDEL_SSE2_LANES)
inline void Store4(uint8_t* to, __m128i bytes) {
    const int32_t four = _mm_cvtsi128_si32(bytes);
    std::memcpy(to, &four, sizeof four);
}

// Four neighbouring bytes at a time, one channel per register: each lane
// does the single-precision operations of one lookup's blend, and the packs
// saturate as PackNearest does. A group may write up to three bytes past
// `to` (never past the row): the caller paints those afterwards.
void BlendRun(const RgbRows& out, int32_t from, int32_t to, RgbF a, RgbF b, const float* w0,
              const float* w1) {
    const __m128 ar = _mm_shuffle_ps(a.v, a.v, 0x00), ag = _mm_shuffle_ps(a.v, a.v, 0x55),
                 ab = _mm_shuffle_ps(a.v, a.v, 0xAA);
    const __m128 br = _mm_shuffle_ps(b.v, b.v, 0x00), bg = _mm_shuffle_ps(b.v, b.v, 0x55),
                 bb = _mm_shuffle_ps(b.v, b.v, 0xAA);
    int32_t i = from;
    for (; i < to && i + 4 <= kAxisBytes; i += 4) {
        const __m128 wa = _mm_loadu_ps(w0 + i);
        const __m128 wb = _mm_loadu_ps(w1 + i);
        const __m128i r = _mm_cvtps_epi32(_mm_add_ps(_mm_mul_ps(ar, wa), _mm_mul_ps(br, wb)));
        const __m128i g = _mm_cvtps_epi32(_mm_add_ps(_mm_mul_ps(ag, wa), _mm_mul_ps(bg, wb)));
        const __m128i bl = _mm_cvtps_epi32(_mm_add_ps(_mm_mul_ps(ab, wa), _mm_mul_ps(bb, wb)));
        // Bytes: red of the four, green of the four, blue twice.
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(r, g), _mm_packs_epi32(bl, bl));
        Store4(out.red + i, bytes);
        Store4(out.green + i, _mm_srli_si128(bytes, 4));
        Store4(out.blue + i, _mm_srli_si128(bytes, 8));
    }
    for (; i < to; ++i) BlendOne(out, i, a, b, w0, w1);
}
#else
void BlendRun(const RgbRows& out, int32_t from, int32_t to, RgbF a, RgbF b, const float* w0,
              const float* w1) {
    for (int32_t i = from; i < to; ++i) BlendOne(out, i, a, b, w0, w1);
}
#endif

// Chroma 0..255 in the cell of hue h and value v. The bytes fall into runs
// in this order: the first step (in the gamut below the limit), whole steps
// (while the limit reaches past the step), the last partial step up to the
// limit, then nothing. Each whole run blends the same two entries, so it
// needs no lookup per byte.
int32_t ChromaAxis(const HVCSpace& space, int32_t h, int32_t v, RgbColor outside,
                   const RgbRows& out) {
    const uint32_t cell = space.PackedCells()[HVCSpace::PackedIndex(h, v)];
    const int32_t lim = static_cast<int32_t>(cell & 0xFFu);
    const Rgb8* entry = space.LookupEntries() + (cell >> 8);
    const float* w0 = space.FirstTermWeights();
    const float* w1 = space.SecondTermWeights();

    const int32_t firstEnd = space.SameTermsEnd(0);
    const int32_t firstIn = std::min(firstEnd, lim);
    BlendRun(out, 0, firstIn, LoadPadded(entry), Splat(static_cast<float>(v)), w0, w1);
    Fill(out, firstIn, firstEnd, outside);

    int32_t c = firstEnd;
    while (c < kAxisBytes) {
        const ChromaStep& step = space.StepOfChroma(c);
        if (lim < step.wholeFrom) break;
        const int32_t end = space.SameTermsEnd(c);
        BlendRun(out, c, end, LoadPadded(entry + step.e0), LoadPadded(entry + step.e1), w0, w1);
        c = end;
    }
    int32_t inside = firstIn + (c - firstEnd);
    for (; c < kAxisBytes && c <= lim; ++c) {
        RgbColor rgb = 0;
        const bool in = hvc_lookup::LookUpCell(space, cell, v, c, space.StepOfChroma(c), &rgb);
        Put(out, c, in ? rgb : outside);
        inside += in ? 1 : 0;
    }
    Fill(out, c, kAxisBytes, outside);
    return inside;
}

// Hue or value 0..255 at one chroma: one chroma step for the whole run, a
// cell per byte.
template <int32_t Axis>
int32_t HeldChromaAxis(const HVCSpace& space, int32_t h, int32_t v, int32_t c, RgbColor outside,
                       const RgbRows& out) {
    const ChromaStep& step = space.StepOfChroma(c);
    const uint32_t* cells = space.PackedCells();
    int32_t inside = 0;
    for (int32_t i = 0; i < kAxisBytes; ++i) {
        const int32_t hue = Axis == kHue ? i : h;
        const int32_t value = Axis == kValue ? i : v;
        RgbColor rgb = 0;
        const bool in = hvc_lookup::LookUpCell(space, cells[HVCSpace::PackedIndex(hue, value)],
                                               value, c, step, &rgb);
        Put(out, i, in ? rgb : outside);
        inside += in ? 1 : 0;
    }
    return inside;
}

} // namespace

int32_t HvcAxisToRgbRows(int32_t handle, HvcColor held, int32_t axis, RgbColor outside,
                         const RgbRows& out) {
    const HVCSpace* space = FindHvcSpace(handle);
    if (space == nullptr) return -1;
    const int32_t h = ColorByte(held, 0), v = ColorByte(held, 1), c = ColorByte(held, 2);
    switch (axis) {
    case kHue: return HeldChromaAxis<kHue>(*space, h, v, c, outside, out);
    case kValue: return HeldChromaAxis<kValue>(*space, h, v, c, outside, out);
    case kChroma: return ChromaAxis(*space, h, v, outside, out);
    default: return -1;
    }
}
