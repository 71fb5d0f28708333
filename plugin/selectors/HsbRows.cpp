/*
 * Paints one row of the HSB field into three channel byte arrays, with the bytes HsbBytesToRgb
 * would give. Two tables built at load time do most of the work: fractions i / 255 for saturation
 * and brightness, and for each hue byte the k of each channel. A hue row computes 129 levels once
 * and looks each pixel up through the hue table. A saturation row scales a run of fractions per
 * channel, using SSE2 when the build has it. Rows with any component outside 0..255 go pixel by
 * pixel.
 */
#include "selectors/HsbRows.h"

#include "colour/HsbToRgb.h"
#include "selectors/HSB_Selectors.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int32_t kFull = 128; // A = k / kFull

// The byte scale of saturation and brightness, as HsbBytesToRgb divides.
struct ByteFractions {
    std::array<double, 256> of{};
    ByteFractions() {
        for (int32_t i = 0; i < 256; ++i) of[i] = i / 255.0;
    }
};
const ByteFractions kFraction;

// For each hue byte, the k of A = k / 128 of each output channel.
struct HueFactors {
    std::array<std::array<uint8_t, 256>, 3> index{};
    HueFactors() {
        for (int32_t hue = 0; hue < 256; ++hue) {
            // Example: hue 100 gives sextant 600 / 256 = 2 and f = 300 mod 128 = 44. So q = 44 and
            // t = 84, and with levels 0 and 128 these are the k values PlaceHsbLevels places on
            // red, green and blue.
            const int32_t sextant = hue * 6 / 256;
            const int32_t f = hue * 3 % kFull; // f = (3 hue mod 128) / 128
            const int32_t q = f, t = kFull - f, p = kFull, v = 0;
            int32_t r, g, b;
            PlaceHsbLevels(sextant, v, p, q, t, r, g, b);
            index[0][hue] = static_cast<uint8_t>(r);
            index[1][hue] = static_cast<uint8_t>(g);
            index[2][hue] = static_cast<uint8_t>(b);
        }
    }
};
const HueFactors kHue;

// Truncates toward zero through int32_t, then narrows to a byte. With v, s and a all in 0..1, the
// result lies in 0..255.
inline uint8_t ChannelByte(double v, double s, double a) {
    return static_cast<uint8_t>(static_cast<int32_t>(v * (1.0 - s * a) * 255.0));
}

bool InByteRange(int32_t v) { return v >= 0 && v <= 255; }

// out[c] = trunc(v (1 - x[c] y) 255) for c in 0..n-1.
void ScaleRow(const double* x, double y, double v, uint8_t* out, int32_t n) {
    int32_t c = 0;
#if defined(__SSE2__)
    const __m128d one = _mm_set1_pd(1.0), vy = _mm_set1_pd(y), vv = _mm_set1_pd(v),
                  k255 = _mm_set1_pd(255.0);
    auto four = [&](const double* p) {
        __m128d a = _mm_loadu_pd(p), b = _mm_loadu_pd(p + 2);
        a = _mm_mul_pd(_mm_mul_pd(vv, _mm_sub_pd(one, _mm_mul_pd(a, vy))), k255);
        b = _mm_mul_pd(_mm_mul_pd(vv, _mm_sub_pd(one, _mm_mul_pd(b, vy))), k255);
        return _mm_unpacklo_epi64(_mm_cvttpd_epi32(a), _mm_cvttpd_epi32(b));
    };
    // Sixteen pixels per pass: 16 int32 values pack to 16 bits with signed saturation, then to
    // bytes with unsigned saturation. Every value already lies in 0..255, so this gives the same
    // bytes as the scalar loop, which finishes the remaining n mod 16 pixels.
    for (; c + 16 <= n; c += 16) {
        const __m128i lo = _mm_packs_epi32(four(x + c), four(x + c + 4));
        const __m128i hi = _mm_packs_epi32(four(x + c + 8), four(x + c + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + c), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; c < n; ++c) out[c] = ChannelByte(v, x[c], y);
}

} // namespace

void PaintHsbRowSlowly(const HsbCursor& start, int32_t running, int32_t width, uint8_t* red,
                       uint8_t* green, uint8_t* blue) {
    HsbCursor cursor = start;
    // Works on a copy and steps the chosen component by one per pixel, so start is left unchanged.
    // Any running value other than 0 or 1 steps brightness.
    int16_t* component = running == 0   ? &cursor.hue
                         : running == 1 ? &cursor.saturation
                                        : &cursor.brightness;
    for (int32_t c = 0; c < width; ++c, ++*component) {
        const RgbColor rgb = HsbBytesToRgb(cursor.hue, cursor.saturation, cursor.brightness);
        red[c] = static_cast<uint8_t>(ColorByte(rgb, 0));
        green[c] = static_cast<uint8_t>(ColorByte(rgb, 1));
        blue[c] = static_cast<uint8_t>(ColorByte(rgb, 2));
    }
}

void PaintHsbHueRow(const HsbCursor& start, int32_t width, uint8_t* red, uint8_t* green,
                    uint8_t* blue) {
    if (width <= 0) return;
    // The last hue, start.hue + width - 1, must also be a byte, or the lookups below would read
    // past the 256 table entries. For example, start 200 with width 60 reaches 259 and takes the
    // slow path.
    if (!InByteRange(start.hue) || !InByteRange(start.hue + width - 1) ||
        !InByteRange(start.saturation) || !InByteRange(start.brightness)) {
        PaintHsbRowSlowly(start, 0, width, red, green, blue);
        return;
    }
    // With zero saturation the row is a single grey, the brightness byte, in every channel and
    // pixel.
    if (start.saturation == 0) {
        const auto grey = static_cast<uint8_t>(start.brightness);
        std::memset(red, grey, static_cast<size_t>(width));
        std::memset(green, grey, static_cast<size_t>(width));
        std::memset(blue, grey, static_cast<size_t>(width));
        return;
    }
    const double s = kFraction.of[start.saturation], v = kFraction.of[start.brightness];
    // Only k varies across the row, so level[k] for k = 0..128 holds every channel value the row
    // can take. For example, k = 128 gives trunc(v (1 - s) 255).
    uint8_t level[kFull + 1];
    for (int32_t k = 0; k <= kFull; ++k)
        level[k] = ChannelByte(v, s, k / static_cast<double>(kFull));
    const uint8_t* r = kHue.index[0].data() + start.hue;
    const uint8_t* g = kHue.index[1].data() + start.hue;
    const uint8_t* b = kHue.index[2].data() + start.hue;
    for (int32_t c = 0; c < width; ++c) {
        red[c] = level[r[c]];
        green[c] = level[g[c]];
        blue[c] = level[b[c]];
    }
}

void PaintHsbSaturationRow(const HsbCursor& start, int32_t width, uint8_t* red, uint8_t* green,
                           uint8_t* blue) {
    if (width <= 0) return;
    if (!InByteRange(start.saturation) || !InByteRange(start.saturation + width - 1) ||
        !InByteRange(start.hue) || !InByteRange(start.brightness)) {
        PaintHsbRowSlowly(start, 1, width, red, green, blue);
        return;
    }
    const double v = kFraction.of[start.brightness];
    const double* s = kFraction.of.data() + start.saturation;
    uint8_t* out[3] = {red, green, blue};
    for (int32_t channel = 0; channel < 3; ++channel) {
        const int32_t k = kHue.index[channel][start.hue];
        // A channel whose k is 0 has A = 0, so every pixel is trunc(v 255) whatever the
        // saturation.
        if (k == 0) std::memset(out[channel], ChannelByte(v, 0.0, 0.0), static_cast<size_t>(width));
        else ScaleRow(s, k / static_cast<double>(kFull), v, out[channel], width);
    }
    // Saturation 0 is the brightness itself, not the product above.
    if (start.saturation == 0) {
        const auto grey = static_cast<uint8_t>(start.brightness);
        // Saturation rises from start, so only the first pixel can have S = 0.
        red[0] = green[0] = blue[0] = grey;
    }
}
