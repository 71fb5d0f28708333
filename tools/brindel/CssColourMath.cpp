/*
 * Converts between sRGB channels and the CSS Color 4 forms that need only arithmetic: HSL, HWB and
 * Oklab. It also does the polar step shared by LCh and Oklch, and looks up named colours in a
 * table included at build time. Oklab goes through linear sRGB, so it uses the transfer function
 * and its inverse, and HWB reuses HSL for its pure hue. Nothing is clamped, so out-of-gamut
 * channels pass through.
 */
#include "CssColourMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brindel {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// The sRGB transfer function and its inverse, extended oddly below zero.
double Linear(double c) {
    const double a = std::fabs(c);
    const double x = a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4);
    return std::copysign(x, c);
}

double Encoded(double x) {
    const double a = std::fabs(x);
    const double c = a <= 0.0031308 ? a * 12.92 : 1.055 * std::pow(a, 1.0 / 2.4) - 0.055;
    return std::copysign(c, x);
}

// fmod keeps the sign of its argument, so -30 gives -30 and is lifted to 330, while 720 gives 0.
double Wrapped(double degrees) {
    const double h = std::fmod(degrees, 360.0);
    return h < 0.0 ? h + 360.0 : h;
}

constexpr NamedColour kNamed[] = {
#include "CssNamedColours.inc"
};

} // namespace

// Worked case for red: hue 0, saturation 1 and lightness 0.5 give a = 0.5. For n = 0, k = 0 and
// the clamp gives -1, so r = 1. For n = 8, k = 8 and the clamp gives 1, so g = 0, and likewise b =
// 0.
Srgb SrgbOfHsl(double hue, double saturation, double lightness) {
    // CSS Color 4: f(n) = L - a max(-1, min(k - 3, 9 - k, 1)), k = (n + H/30) mod 12.
    const double h = Wrapped(hue);
    const double a = saturation * std::min(lightness, 1.0 - lightness);
    const auto f = [&](double n) {
        const double k = std::fmod(n + h / 30.0, 12.0);
        return lightness - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {f(0.0), f(8.0), f(4.0)};
}

void HslOfSrgb(const Srgb& rgb, double* hue, double* saturation, double* lightness) {
    const double max = std::max({rgb.r, rgb.g, rgb.b});
    const double min = std::min({rgb.r, rgb.g, rgb.b});
    const double delta = max - min;
    const double l = (max + min) / 2.0;
    double h = 0.0, s = 0.0;
    // A grey has delta 0 and keeps hue 0 and saturation 0.
    if (delta > 0.0) {
        // Guards the division, which would be by zero at lightness 0 or 1.
        s = (l == 0.0 || l == 1.0) ? 0.0 : delta / (1.0 - std::fabs(2.0 * l - 1.0));
        // Adding 6 before fmod keeps the red sector positive; with g below b it would otherwise
        // give a negative hue.
        if (max == rgb.r) h = 60.0 * std::fmod((rgb.g - rgb.b) / delta + 6.0, 6.0);
        else if (max == rgb.g) h = 60.0 * ((rgb.b - rgb.r) / delta + 2.0);
        else h = 60.0 * ((rgb.r - rgb.g) / delta + 4.0);
    }
    *hue = Wrapped(h);
    *saturation = s;
    *lightness = l;
}

Srgb SrgbOfHwb(double hue, double whiteness, double blackness) {
    // Whiteness and blackness that sum to 1 or more give a grey in their proportion: 0.6 and 0.6
    // give 0.5.
    if (whiteness + blackness >= 1.0) {
        const double grey = whiteness / (whiteness + blackness);
        return {grey, grey, grey};
    }
    const Srgb pure = SrgbOfHsl(hue, 1.0, 0.5);
    const double scale = 1.0 - whiteness - blackness;
    return {pure.r * scale + whiteness, pure.g * scale + whiteness, pure.b * scale + whiteness};
}

Srgb SrgbOfOklab(double L, double a, double b) {
    const double l_ = L + 0.3963377774 * a + 0.2158037573 * b;
    const double m_ = L - 0.1055613458 * a - 0.0638541728 * b;
    const double s_ = L - 0.0894841775 * a - 1.2914855480 * b;
    const double l = l_ * l_ * l_, m = m_ * m_ * m_, s = s_ * s_ * s_;
    return {Encoded(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
            Encoded(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
            Encoded(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)};
}

void OklabOfSrgb(const Srgb& rgb, double* L, double* a, double* b) {
    const double r = Linear(rgb.r), g = Linear(rgb.g), bl = Linear(rgb.b);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * bl);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * bl);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * bl);
    *L = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    *a = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    *b = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
}

Polar PolarOf(double lightness, double x, double y) {
    const double chroma = std::hypot(x, y);
    // Below this the hue is noise of the arithmetic: a grey has none.
    constexpr double kNoChroma = 1e-6;
    const double hue = chroma < kNoChroma ? 0.0 : Wrapped(std::atan2(y, x) / kDegree);
    return {lightness, chroma, hue};
}

void CartesianOf(const Polar& polar, double* x, double* y) {
    *x = polar.chroma * std::cos(polar.hue * kDegree);
    *y = polar.chroma * std::sin(polar.hue * kDegree);
}

std::span<const NamedColour> CssNamedColours() { return kNamed; }

std::optional<uint32_t> CssColourNamed(std::string_view name) {
    // Names over 24 characters are refused before copying, so the 25-byte buffer never overflows.
    if (name.size() > 24) return std::nullopt;
    char lower[25] = {};
    // Only ASCII capitals are folded, and the table is then searched linearly for the lowered
    // text.
    for (std::size_t i = 0; i < name.size(); ++i)
        lower[i] =
            (name[i] >= 'A' && name[i] <= 'Z') ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    const std::string_view wanted(lower, name.size());
    for (const NamedColour& named : kNamed)
        if (wanted == named.name) return named.rgb;
    return std::nullopt;
}

} // namespace brindel
