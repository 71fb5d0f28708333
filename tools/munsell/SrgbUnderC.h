// sRGB and the renotation's xyY under Illuminant C: XYZ (C) -> Bradford
// C -> D65 -> linear sRGB (IEC 61966-2-1 primaries) -> the sRGB curve, and
// back. Y is 0..1 here (the renotation's value 10 is 1).
#pragma once

#include <array>
#include <cstdint>

namespace munsell {

using Rgb = std::array<double, 3>;

// Linear sRGB 0..1 of a chromaticity and luminance under C; components
// outside 0..1 are outside the sRGB gamut.
Rgb LinearSrgbOf(double x, double y, double luminance);
// xyY under C of linear sRGB; black answers the white point with Y 0.
struct XyY {
    double x, y, luminance;
};
XyY XyYOfLinearSrgb(const Rgb& linear);

double EncodeSrgb(double linear);
double DecodeSrgb(double encoded);
// The linear level of each 8-bit sRGB code.
const std::array<double, 256>& LinearLevels();

// CIE L*a*b* (D65 white) of linear sRGB, for colour differences.
std::array<double, 3> LabOfLinearSrgb(const Rgb& linear);

} // namespace munsell
