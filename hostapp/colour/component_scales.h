// The plug-in's 8-bit component scales and the HSB arithmetic, kept apart
// from LittleCMS so the encodings can be read (and tested) in one place.
//
//   RGB   0..255 per channel        <-> sRGB 0..1
//   HSB   hue 0..359 degrees, S and B 0..255, computed from sRGB (HSV model)
//   CMYK  0..255 stored inverted    <-> ink 0..100 % (255 = no ink)
//   Lab   L 0..255, a and b + 128   <-> CIE L* 0..100, a*, b* -128..127 (D50)
//
// Encoding rounds to nearest and clamps to 0..255 (hue: 0..359, 360 wraps
// to 0). Decoding clamps the incoming 16-bit values to the same ranges, so
// any four int16 handed in describe some colour.
#pragma once

#include <array>
#include <cstdint>

namespace brhost {

using Components = std::array<int16_t, 4>;

struct Rgb {
    double r, g, b; // 0..1
};

struct Lab {
    double L, a, b; // CIE L*a*b*, D50
};

struct Ink {
    double c, m, y, k; // percent of ink, 0..100
};

// HSV on unrounded values: hue in degrees (any, taken modulo 360),
// saturation and value 0..1; RGB is clamped to 0..1 first.
struct Hsv {
    double h, s, v;
};
Rgb rgbOfHsv(const Hsv& hsv);
Hsv hsvOfRgb(const Rgb& rgb);

Rgb decodeRgb(const Components& in);
Components encodeRgb(const Rgb& rgb);

Rgb decodeHsb(const Components& in);
Components encodeHsb(const Rgb& rgb);

Ink decodeCmyk(const Components& in);
Components encodeCmyk(const Ink& ink);

Lab decodeLab(const Components& in);
Components encodeLab(const Lab& lab);

// The components clamped to the scales of the space (0..3); the fourth is 0
// except in CMYK. Used when source and result space are the same.
Components clampToScale(int16_t space, const Components& in);

} // namespace brhost
