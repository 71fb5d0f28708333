#include "colour/HvcConversions.h"

#include "colour/FloatRounding.h"
#include "colour/HVCSpace.h"
#include "colour/HvcLookUp.h"
#include "colour/HvcRegistry.h"

#include <algorithm>

namespace {

constexpr RgbColor kWhite = PackColor(255, 255, 255);
using hvc_lookup::LookUpValueMajorCell;

} // namespace

RgbColor HvcRecordToRgb(int32_t handle, HvcColor hvc) {
    RgbColor rgb = 0;
    (void)HvcToRgb(handle, hvc, &rgb);
    return rgb;
}

namespace {

// Colours from..to-1 of a run, all of one chroma: its step is read once,
// into a local the stores cannot touch, and the comparisons against it stay
// in registers.
template <bool kFlags>
int32_t ConvertOneChroma(const HVCSpace& space, const HvcColor* hvc, RgbColor* out, bool* inGamut,
                         int32_t from, int32_t to) {
    const int32_t chroma = ColorByte(hvc[from], 2);
    const ChromaStep step = space.StepOfChroma(chroma);
    const uint32_t* cells = space.ValueMajorCells();
    int32_t inside = 0;
    for (int32_t i = from; i < to; ++i) {
        const HvcColor c = hvc[i];
        const bool in = LookUpValueMajorCell(space, cells[HVCSpace::ValueMajorIndex(c)],
                                             ColorByte(c, 1), chroma, step, out + i);
        if (!in) out[i] = kWhite;
        if constexpr (kFlags) inGamut[i] = in;
        inside += in ? 1 : 0;
    }
    return inside;
}

// A run cut where its chroma changes: planes hold one chroma along whole
// rows or columns.
template <bool kFlags>
int32_t ConvertRun(const HVCSpace& space, const HvcColor* hvc, RgbColor* out, bool* inGamut,
                   int32_t count) {
    int32_t inside = 0;
    for (int32_t from = 0; from < count;) {
        const uint32_t chroma = hvc[from] & 0xFF0000u;
        int32_t to = from + 1;
        while (to < count && (hvc[to] & 0xFF0000u) == chroma) ++to;
        inside += ConvertOneChroma<kFlags>(space, hvc, out, inGamut, from, to);
        from = to;
    }
    return inside;
}

} // namespace

int32_t HvcToRgbRun(int32_t handle, const HvcColor* hvc, RgbColor* out, bool* inGamut,
                    int32_t count) {
    const HVCSpace* space = FindHvcSpace(handle);
    if (space == nullptr || hvc == nullptr || out == nullptr) return -1;
    return inGamut != nullptr ? ConvertRun<true>(*space, hvc, out, inGamut, count)
                              : ConvertRun<false>(*space, hvc, out, nullptr, count);
}

void RgbToHvc(int32_t handle, RgbColor rgb, HvcColor* out) {
    const HVCSpace* space = FindHvcSpace(handle);
    if (space == nullptr || out == nullptr) return;
    const int32_t red = ColorByte(rgb, 0), green = ColorByte(rgb, 1), blue = ColorByte(rgb, 2);
    const int32_t mx = std::max({red, green, blue});
    const int32_t mn = std::min({red, green, blue});
    if (mx == 0) {
        *out = PackColor(200, 0, 0);
        return;
    }
    // The sextant of the colour: which component is largest and which is
    // in the middle, tested in the order green, red, blue.
    int32_t sector, mid;
    if (green == mx) {
        if (blue == mn) sector = 2, mid = red;
        else sector = 3, mid = blue;
    } else if (red == mx) {
        if (blue == mn) sector = 0, mid = green;
        else sector = 1, mid = blue;
    } else {
        if (red == mn) sector = 5, mid = green;
        else sector = 4, mid = red;
    }
    const float fmx = static_cast<float>(mx);
    const float r = static_cast<float>(mid) / fmx;
    const float m = static_cast<float>(mn) / fmx;
    const float d = static_cast<float>(mid - mn) / fmx;
    const float q = 1.0f - r;
    const bool nearMin = mx - mid > mid - mn;
    auto n = [](float x) { return NearestEven(x); };

    // Hue, and the value E the fully saturated colour of that hue receives.
    int32_t hue = 0;
    float e = 0.0f;
    switch (sector) {
    case 0:
        hue = nearMin ? 23 + n(62 * r) - n(53 * m) : 85 - n(62 * q);
        e = nearMin ? 110 + 120 * d : 230 - 120 * q;
        break;
    case 1:
        hue = nearMin ? 23 + n(62 * m) - n(53 * r) : 225 + n(53 * q);
        e = nearMin ? 110 + 6 * d : 116 - 6 * q;
        break;
    case 2:
        hue = nearMin ? 103 - n(18 * r) + n(68 * m) : 85 + n(18 * q);
        e = nearMin ? 185 + 45 * d : 230 - 45 * q;
        break;
    case 3:
        hue = nearMin ? 103 - n(18 * m) + n(68 * r) : 171 - n(68 * q);
        e = nearMin ? 185 + 24 * d : 209 - 24 * q;
        break;
    case 4:
        hue = nearMin ? 200 + n(25 * r) - n(29 * m) : 225 - n(25 * q);
        e = nearMin ? 93 + 23 * d : 116 - 23 * q;
        break;
    default:
        hue = nearMin ? 200 + n(25 * m) - n(29 * r) : 171 + n(29 * q);
        e = nearMin ? 93 + 116 * d : 209 - 116 * q;
        break;
    }
    // The hue cycle is 255 long here: 0 and 255 are the same hue.
    if (hue > 255) hue -= 255;
    else if (hue < 0) hue += 255;

    const double md = m;
    const int32_t value =
        static_cast<int32_t>(static_cast<double>(mx) * e / 255.0 * (1.0 - md) + md * mx);
    // Exact integer form of trunc((mx - mn) / mx * 255).
    const int32_t saturation = (mx - mn) * 255 / mx;
    const int32_t lim = space->ChromaLimit(hue, value);
    const int32_t chroma = std::max(0, std::min(saturation, lim - 1));
    *out = PackColor(hue, value, chroma);
}

float MaxChroma(int32_t handle, int32_t hue, int32_t value) {
    const HVCSpace* space = FindHvcSpace(handle);
    if (space == nullptr) return -1.0f;
    return static_cast<float>(space->ChromaLimit(hue, value));
}
