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
        const bool in =
            hvc_lookup::LookUpCell(space.LookupEntries(), cell, v, c, space.StepOfChroma(c), &rgb);
        Put(out, c, in ? rgb : outside);
        inside += in ? 1 : 0;
    }
    Fill(out, c, kAxisBytes, outside);
    return inside;
}

#if defined(BRINDEL_SSE2_LANES)
// The entries `offset` past the starts of four cells, one per lane, as
// R | G << 8 | B << 16 | junk << 24. A lane may read entries its cell does
// not hold (its colour is then thrown away): the guard entries after the
// storage keep those reads inside it.
inline __m128i GatherEntries(const Rgb8* entries, const uint32_t* cell4, int32_t offset) {
    auto entry = [&](int32_t k) {
        int32_t bits;
        std::memcpy(&bits, entries + (cell4[k] >> 8) + offset, sizeof bits);
        return _mm_cvtsi32_si128(bits);
    };
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(entry(0), entry(1)),
                              _mm_unpacklo_epi32(entry(2), entry(3)));
}

// Four colours, one channel per register.
struct FourColours {
    __m128 r, g, b;
};

inline FourColours ChannelsOf(__m128i packed) {
    const __m128i low = _mm_set1_epi32(0xFF);
    return {_mm_cvtepi32_ps(_mm_and_si128(packed, low)),
            _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(packed, 8), low)),
            _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(packed, 16), low))};
}

inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}
inline __m128 Select(__m128i mask, __m128 yes, __m128 no) {
    return _mm_castsi128_ps(Select(mask, _mm_castps_si128(yes), _mm_castps_si128(no)));
}

// The colour of positions outside the gamut, per channel: in every lane,
// and as four bytes.
struct Outside {
    explicit Outside(RgbColor c)
        : r(_mm_set1_epi32(ColorByte(c, 0))), g(_mm_set1_epi32(ColorByte(c, 1))),
          b(_mm_set1_epi32(ColorByte(c, 2))), red4(0x01010101u * ColorByte(c, 0)),
          green4(0x01010101u * ColorByte(c, 1)), blue4(0x01010101u * ColorByte(c, 2)) {}
    __m128i r, g, b;
    uint32_t red4, green4, blue4;
};

// One channel of four lookups' blends, rounded half to even.
inline __m128i BlendChannel(__m128 a, __m128 wa, __m128 b, __m128 wb) {
    return _mm_cvtps_epi32(_mm_add_ps(_mm_mul_ps(a, wa), _mm_mul_ps(b, wb)));
}

// Four positions of a run at one chroma (step `step`), cells cell4[0..3]
// and greys `grey`, into bytes i..i+3 of the rows; each lane makes the
// decisions and the single-precision operations of one lookup. Answers the
// lanes in the gamut (all bits set) and outside it (zero).
[[gnu::always_inline]] inline __m128i HeldChromaFour(const Rgb8* entries, const ChromaStep& step,
                                                     __m128i chroma, const uint32_t* cell4,
                                                     __m128 grey, const Outside& outside,
                                                     const RgbRows& out, int32_t i) {
    const __m128i lim = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cell4)),
                                      _mm_set1_epi32(0xFF));
    const __m128i all = _mm_set1_epi32(-1);
    // On the first step a cell holds chroma below its limit, after it up to
    // the limit.
    const __m128i in = step.firstStep ? _mm_cmpgt_epi32(lim, chroma)
                                      : _mm_xor_si128(_mm_cmpgt_epi32(chroma, lim), all);
    if (_mm_movemask_ps(_mm_castsi128_ps(in)) == 0) {
        std::memcpy(out.red + i, &outside.red4, 4);
        std::memcpy(out.green + i, &outside.green4, 4);
        std::memcpy(out.blue + i, &outside.blue4, 4);
        return in;
    }
    FourColours a, b;
    __m128 wa, wb;
    if (step.firstStep) {
        // The grey blended with the cell's first entry.
        a = ChannelsOf(GatherEntries(entries, cell4, 0));
        b = {grey, grey, grey};
        wa = _mm_set1_ps(step.b);
        wb = _mm_set1_ps(step.oneMinusB);
    } else {
        a = ChannelsOf(GatherEntries(entries, cell4, step.e0));
        b = ChannelsOf(GatherEntries(entries, cell4, step.e1));
        wa = _mm_set1_ps(step.w[0]);
        wb = _mm_set1_ps(step.oneMinusW[0]);
        const __m128i whole =
            _mm_xor_si128(_mm_cmpgt_epi32(_mm_set1_epi32(step.wholeFrom), lim), all);
        if (_mm_movemask_ps(_mm_castsi128_ps(whole)) != 0xF) {
            // The last, partial step ends exactly at the limit.
            const __m128i last = _mm_set1_epi32(step.startOfLastStep);
            const __m128i span = _mm_sub_epi32(lim, last);
            const __m128i spanned = _mm_cmpgt_epi32(span, _mm_setzero_si128());
            const __m128 along =
                _mm_div_ps(_mm_cvtepi32_ps(_mm_sub_epi32(chroma, last)),
                           _mm_cvtepi32_ps(Select(spanned, span, _mm_set1_epi32(1))));
            const __m128 bw = Select(spanned, along, _mm_set1_ps(1.0f));
            wa = Select(whole, wa, _mm_sub_ps(_mm_set1_ps(1.0f), bw));
            wb = Select(whole, wb, bw);
        }
    }
    const __m128i r = Select(in, BlendChannel(a.r, wa, b.r, wb), outside.r);
    const __m128i g = Select(in, BlendChannel(a.g, wa, b.g, wb), outside.g);
    const __m128i bl = Select(in, BlendChannel(a.b, wa, b.b, wb), outside.b);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(r, g), _mm_packs_epi32(bl, bl));
    Store4(out.red + i, bytes);
    Store4(out.green + i, _mm_srli_si128(bytes, 4));
    Store4(out.blue + i, _mm_srli_si128(bytes, 8));
    return in;
}

// Hue or value 0..255 at one chroma: one chroma step for the whole run, a
// cell per byte, four bytes at a time.
template <int32_t Axis>
int32_t HeldChromaAxis(const HVCSpace& space, int32_t h, int32_t v, int32_t c, RgbColor outside,
                       const RgbRows& out) {
    const ChromaStep& step = space.StepOfChroma(c);
    const uint32_t* cells = space.PackedCells();
    const Rgb8* entries = space.LookupEntries();
    const __m128i chroma = _mm_set1_epi32(c);
    const Outside outsides(outside);
    // Each lane counts down by one per colour in the gamut.
    __m128i negatedInside = _mm_setzero_si128();
    for (int32_t i = 0; i < kAxisBytes; i += 4) {
        __m128i in;
        if constexpr (Axis == kValue) {
            // A hue's cells lie side by side, value by value.
            const __m128 greys = _mm_cvtepi32_ps(_mm_setr_epi32(i, i + 1, i + 2, i + 3));
            in = HeldChromaFour(entries, step, chroma, cells + HVCSpace::PackedIndex(h, i), greys,
                                outsides, out, i);
        } else {
            const uint32_t cell4[4] = {
                cells[HVCSpace::PackedIndex(i, v)], cells[HVCSpace::PackedIndex(i + 1, v)],
                cells[HVCSpace::PackedIndex(i + 2, v)], cells[HVCSpace::PackedIndex(i + 3, v)]};
            in = HeldChromaFour(entries, step, chroma, cell4, _mm_set1_ps(static_cast<float>(v)),
                                outsides, out, i);
        }
        negatedInside = _mm_add_epi32(negatedInside, in);
    }
    alignas(16) int32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), negatedInside);
    return -(lanes[0] + lanes[1] + lanes[2] + lanes[3]);
}
#else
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
        const bool in = hvc_lookup::LookUpCell(
            space.LookupEntries(), cells[HVCSpace::PackedIndex(hue, value)], value, c, step, &rgb);
        Put(out, i, in ? rgb : outside);
        inside += in ? 1 : 0;
    }
    return inside;
}
#endif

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
