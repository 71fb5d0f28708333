/*
 * Builds each warning from the colour's own conversions. The web-safe warning compares the colour
 * as RGB with its snapped form. The gamut warning takes the host's answer from a CMYK conversion.
 * The HVC warning probes the model and, on a miss, keeps hue and value but uses the model's
 * strongest chroma.
 */
#include "colour/ColorWarnings.h"

#include "colour/HvcConversions.h"

#include <algorithm>
#include <cmath>

ColorWarning WebSafeWarning(const ColorRecord& colour) {
    ColorWarning warning;
    warning.offered = colour.InSpace(kWebSafeRGB);
    warning.shown = !SameColor(colour, warning.offered, true);
    return warning;
}

std::optional<ColorWarning> GamutWarning(const ColorRecord& colour) {
    int16_t cmyk[4] = {};
    bool inGamut = true;
    if (!colour.ConvertTo(kCMYKSpace, cmyk, &inGamut)) return std::nullopt;
    ColorWarning warning;
    warning.shown = !inGamut;
    warning.offered = ColorRecord(kCMYKSpace, cmyk[0], cmyk[1], cmyk[2], cmyk[3]);
    return warning;
}

ColorWarning HvcRangeWarning(const ColorRecord& colour, int32_t hvcHandle) {
    int16_t hvc[4] = {};
    colour.ConvertTo(kHVCSpace, hvc, nullptr);
    const auto hue = static_cast<uint8_t>(hvc[0]);
    const auto value = static_cast<uint8_t>(hvc[1]);
    auto chroma = static_cast<uint8_t>(hvc[2]);
    RgbColor rgb = 0;
    ColorWarning warning;
    warning.shown = !HvcToRgb(hvcHandle, PackColor(hue, value, chroma), &rgb);
    if (warning.shown)
        chroma = static_cast<uint8_t>(
            std::clamp(std::trunc(MaxChroma(hvcHandle, hue, value)), 0.0f, 255.0f));
    warning.offered = ColorRecord(kHVCSpace, hue, value, chroma, 0);
    return warning;
}

bool UpdateWarningSwatch(ColorRecord& swatch, const ColorWarning& warning) {
    // Assignment keeps the swatch's own web-only flag, so the RGB comparison sees the offered
    // colour as the swatch would show it.
    if (!warning.shown || SameColor(swatch, warning.offered, true)) return false;
    swatch = warning.offered;
    return true;
}
