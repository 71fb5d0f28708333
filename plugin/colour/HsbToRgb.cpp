/*
 * Converts HSB bytes to packed RGB with the sextant formula, in double precision.
 */
#include "colour/HsbToRgb.h"

RgbColor HsbBytesToRgb(int32_t hue, int32_t saturation, int32_t brightness) {
    // Zero saturation gives a grey at the brightness byte, whatever the hue.
    if (saturation == 0) return PackColor(brightness, brightness, brightness);
    // Dividing by 256 keeps hue 255 in sextant 5 (h ≈ 5.98); hue 128 gives h = 3, sextant 3, f =
    // 0.
    const double h = hue / 256.0 * 6.0;
    const int32_t i = static_cast<int32_t>(h);
    const double f = h - i;
    const double s = saturation / 255.0;
    const double v = brightness / 255.0;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    double r, g, b;
    PlaceHsbLevels(i, v, p, q, t, r, g, b);
    return PackColor(static_cast<int32_t>(r * 255.0), static_cast<int32_t>(g * 255.0),
                     static_cast<int32_t>(b * 255.0));
}
