// The colour forms of CSS Color Module Level 4 that are plain arithmetic on
// sRGB, and the named colours.
//
//   hsl(H S L), hwb(H W B)   sRGB reshaped: hue in degrees, the rest 0..1
//   oklab(L a b)            Oklab (L 0..1): linear sRGB through the published
//   oklch(L C h)            LMS matrices and cube roots; oklch is its polar form
//   lab(), lch()            CIE L*a*b* D50 and its polar form (lch needs only
//                           the polar step here; Lab itself goes through
//                           LittleCMS as the picker's does)
//
// sRGB channels are 0..1 and may lie beyond for colours outside sRGB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace brindel {

struct Srgb {
    double r, g, b;
};

struct Polar {
    double lightness, chroma, hue; // hue in degrees 0..360
};

Srgb SrgbOfHsl(double hue, double saturation, double lightness);
void HslOfSrgb(const Srgb& rgb, double* hue, double* saturation, double* lightness);
Srgb SrgbOfHwb(double hue, double whiteness, double blackness);

Srgb SrgbOfOklab(double L, double a, double b);
void OklabOfSrgb(const Srgb& rgb, double* L, double* a, double* b);

// (L, x, y) <-> (L, C, h): the polar form of Lab and Oklab. A chroma that
// is (nearly) zero has hue 0.
Polar PolarOf(double lightness, double x, double y);
void CartesianOf(const Polar& polar, double* x, double* y);

// The named colours of CSS, lower case, with their sRGB as 0xRRGGBB.
struct NamedColour {
    const char* name;
    uint32_t rgb;
};
std::span<const NamedColour> CssNamedColours();
// The colour of a name, in any case; nothing for another word.
std::optional<uint32_t> CssColourNamed(std::string_view name);

} // namespace brindel
