// Byte and single-precision RGB triples for the HVC model's blends. With SSE2
// the three components travel in one register (a fourth lane rides along and
// is dropped); each lane operation is the same IEEE single-precision
// operation as the scalar form, so both give identical bytes. Defining
// BRINDEL_SCALAR_LANES selects the scalar form on any machine (a test builds
// it beside the SSE2 form; each lives in its own inline namespace so the two
// can share one program).
#pragma once

#include "colour/FloatRounding.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && !defined(BRINDEL_SCALAR_LANES)
#define BRINDEL_SSE2_LANES 1
#include <emmintrin.h>
#endif

struct Rgb8 {
    uint8_t r, g, b;
};

#if defined(BRINDEL_SSE2_LANES)
inline namespace sse2_lanes {

struct RgbF {
    __m128 v;
};

inline RgbF Splat(float x) { return {_mm_set1_ps(x)}; }
inline RgbF FromBits(uint32_t bits) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i b = _mm_cvtsi32_si128(static_cast<int>(bits));
    return {_mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(b, zero), zero))};
}
inline RgbF ToFloat(Rgb8 c) { return FromBits(c.r | c.g << 8 | c.b << 16); }
// Reads four bytes: only for storage that has room past the entry.
inline RgbF LoadPadded(const Rgb8* e) {
    uint32_t bits;
    std::memcpy(&bits, e, sizeof bits);
    return FromBits(bits);
}
// Four floats, 16-byte aligned, as lanes.
inline RgbF LoadLanes(const float* four) { return {_mm_load_ps(four)}; }
inline RgbF Add(RgbF a, RgbF b) { return {_mm_add_ps(a.v, b.v)}; }
inline RgbF Sub(RgbF a, RgbF b) { return {_mm_sub_ps(a.v, b.v)}; }
inline RgbF Multiply(RgbF a, RgbF b) { return {_mm_mul_ps(a.v, b.v)}; }
inline RgbF Scale(RgbF c, float w) { return {_mm_mul_ps(c.v, _mm_set1_ps(w))}; }
inline RgbF Divide(RgbF c, float d) { return {_mm_div_ps(c.v, _mm_set1_ps(d))}; }
// R | G << 8 | B << 16 of the lanes rounded half to even (the default mode).
inline uint32_t PackNearest(RgbF c) {
    __m128i i = _mm_cvtps_epi32(c.v);
    i = _mm_packs_epi32(i, i);
    i = _mm_packus_epi16(i, i);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(i)) & 0xFFFFFFu;
}
// PackNearest of a colour whose fourth lane is zero, which leaves nothing
// to mask.
inline uint32_t PackNearestOfThree(RgbF c) {
    __m128i i = _mm_cvtps_epi32(c.v);
    i = _mm_packs_epi32(i, i);
    i = _mm_packus_epi16(i, i);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(i));
}
// PackNearest of four colours at once, into out[0..3].
inline void PackNearest4(RgbF c0, RgbF c1, RgbF c2, RgbF c3, uint32_t* out) {
    const __m128i i01 = _mm_packs_epi32(_mm_cvtps_epi32(c0.v), _mm_cvtps_epi32(c1.v));
    const __m128i i23 = _mm_packs_epi32(_mm_cvtps_epi32(c2.v), _mm_cvtps_epi32(c3.v));
    const __m128i bytes = _mm_and_si128(_mm_packus_epi16(i01, i23), _mm_set1_epi32(0xFFFFFF));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
}
// The same with each lane truncated toward zero (lanes hold 0..255).
inline uint32_t PackTruncated(RgbF c) {
    __m128i i = _mm_cvttps_epi32(c.v);
    i = _mm_packs_epi32(i, i);
    i = _mm_packus_epi16(i, i);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(i)) & 0xFFFFFFu;
}

#else
inline namespace scalar_lanes {

struct RgbF {
    float r, g, b;
};

inline RgbF Splat(float x) { return {x, x, x}; }
inline RgbF FromBits(uint32_t bits) {
    return {static_cast<float>(bits & 0xFFu), static_cast<float>(bits >> 8 & 0xFFu),
            static_cast<float>(bits >> 16 & 0xFFu)};
}
inline RgbF ToFloat(Rgb8 c) {
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}
inline RgbF LoadPadded(const Rgb8* e) { return ToFloat(*e); }
inline RgbF LoadLanes(const float* four) { return {four[0], four[1], four[2]}; }
inline RgbF Add(RgbF a, RgbF b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline RgbF Sub(RgbF a, RgbF b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline RgbF Multiply(RgbF a, RgbF b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline RgbF Scale(RgbF c, float w) { return {c.r * w, c.g * w, c.b * w}; }
inline RgbF Divide(RgbF c, float d) { return {c.r / d, c.g / d, c.b / d}; }
inline uint32_t PackNearest(RgbF c) {
    return (static_cast<uint32_t>(NearestEven(c.r)) & 0xFFu) |
           (static_cast<uint32_t>(NearestEven(c.g)) & 0xFFu) << 8 |
           (static_cast<uint32_t>(NearestEven(c.b)) & 0xFFu) << 16;
}
inline uint32_t PackNearestOfThree(RgbF c) { return PackNearest(c); }
inline void PackNearest4(RgbF c0, RgbF c1, RgbF c2, RgbF c3, uint32_t* out) {
    out[0] = PackNearest(c0);
    out[1] = PackNearest(c1);
    out[2] = PackNearest(c2);
    out[3] = PackNearest(c3);
}
inline uint32_t PackTruncated(RgbF c) {
    return (static_cast<uint32_t>(static_cast<int32_t>(c.r)) & 0xFFu) |
           (static_cast<uint32_t>(static_cast<int32_t>(c.g)) & 0xFFu) << 8 |
           (static_cast<uint32_t>(static_cast<int32_t>(c.b)) & 0xFFu) << 16;
}

#endif

inline Rgb8 Unpack(uint32_t packed) {
    return {static_cast<uint8_t>(packed), static_cast<uint8_t>(packed >> 8),
            static_cast<uint8_t>(packed >> 16)};
}
// Nearest and truncated bytes of a blended colour (low byte of each lane).
inline Rgb8 Nearest(RgbF c) { return Unpack(PackNearest(c)); }
inline Rgb8 Truncate(RgbF c) { return Unpack(PackTruncated(c)); }

} // namespace
