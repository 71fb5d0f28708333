/*
 * Converts between the plug-in's four 16-bit components and unrounded colour values. Each decoder
 * clamps its input before scaling, and each encoder rounds and clamps its output. HSB goes through
 * the HSV arithmetic on sRGB, and clampToScale handles a request whose source and result space are
 * the same.
 */
#include "hostapp/colour/component_scales.h"

#include <algorithm>
#include <cmath>

namespace brhost {

namespace {

// Returns a double, so callers divide without truncating; -5 gives 0 and 300 gives 255.
double clampByte(int16_t v) { return std::clamp<int>(v, 0, 255); }

// Rounds before clamping, so 255.6 becomes 256 and then 255, and -0.4 becomes 0.
int16_t toByte(double v) { return static_cast<int16_t>(std::clamp(std::lround(v), 0L, 255L)); }

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

} // namespace

Rgb decodeRgb(const Components& in) {
    return {clampByte(in[0]) / 255.0, clampByte(in[1]) / 255.0, clampByte(in[2]) / 255.0};
}

Components encodeRgb(const Rgb& rgb) {
    return {toByte(clamp01(rgb.r) * 255.0), toByte(clamp01(rgb.g) * 255.0),
            toByte(clamp01(rgb.b) * 255.0), 0};
}

Rgb rgbOfHsv(const Hsv& hsv) {
    const double s = hsv.s, v = hsv.v;
    // The double fmod brings negative hues into range too: -30 gives -30 + 360 = 330, which is 5.5
    // sectors, so the sector is 5 and f is 0.5.
    const double h = std::fmod(std::fmod(hsv.h, 360.0) + 360.0, 360.0) / 60.0;
    const int sector = static_cast<int>(h);
    const double f = h - sector;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    // Takes sector 5, the magenta-to-red sixth.
    default: return {v, p, q};
    }
}

Hsv hsvOfRgb(const Rgb& in) {
    const double r = clamp01(in.r), g = clamp01(in.g), b = clamp01(in.b);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    double hue = 0.0;
    if (delta > 0.0) {
        // Adding 6 keeps red-led hues non-negative: r 1, g 0, b 0.5 gives -0.5 + 6 = 5.5, which is
        // 330 degrees.
        if (max == r) hue = 60.0 * std::fmod((g - b) / delta + 6.0, 6.0);
        else if (max == g) hue = 60.0 * ((b - r) / delta + 2.0);
        else hue = 60.0 * ((r - g) / delta + 4.0);
    }
    // Black has max 0, so its saturation is set to 0 rather than divided by zero.
    return {hue, max > 0.0 ? delta / max : 0.0, max};
}

Rgb decodeHsb(const Components& in) {
    // Integer wrap before decoding: -30 % 360 is -30 in C++, plus 360 gives 330.
    const int hue = ((in[0] % 360) + 360) % 360;
    return rgbOfHsv({static_cast<double>(hue), clampByte(in[1]) / 255.0, clampByte(in[2]) / 255.0});
}

Components encodeHsb(const Rgb& in) {
    const Hsv hsv = hsvOfRgb(in);
    // A hue of 359.6 rounds to 360, and % 360 turns it into 0.
    long degrees = std::lround(hsv.h) % 360;
    return {static_cast<int16_t>(degrees), toByte(hsv.s * 255.0), toByte(hsv.v * 255.0), 0};
}

Ink decodeCmyk(const Components& in) {
    // Stored bytes run opposite to ink: 0 is 100 % and 255 is 0 %.
    auto ink = [](int16_t v) { return (255.0 - clampByte(v)) * 100.0 / 255.0; };
    return {ink(in[0]), ink(in[1]), ink(in[2]), ink(in[3])};
}

Components encodeCmyk(const Ink& ink) {
    auto stored = [](double percent) { return toByte(255.0 - percent * 255.0 / 100.0); };
    return {stored(ink.c), stored(ink.m), stored(ink.y), stored(ink.k)};
}

Lab decodeLab(const Components& in) {
    return {clampByte(in[0]) * 100.0 / 255.0, clampByte(in[1]) - 128.0, clampByte(in[2]) - 128.0};
}

Components encodeLab(const Lab& lab) {
    return {toByte(lab.L * 255.0 / 100.0), toByte(lab.a + 128.0), toByte(lab.b + 128.0), 0};
}

Components clampToScale(int16_t space, const Components& in) {
    Components out{};
    for (int i = 0; i < 4; ++i) out[i] = static_cast<int16_t>(clampByte(in[i]));
    // The hue wraps from the original value rather than the clamped one, so 400 becomes 40, not
    // 255.
    if (space == 1) out[0] = static_cast<int16_t>(((in[0] % 360) + 360) % 360);
    if (space != 2) out[3] = 0;
    return out;
}

} // namespace brhost
