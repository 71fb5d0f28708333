/*
 * Converts 8-bit sRGB to Lab bytes. Linear undoes the sRGB transfer curve, the matrix gives D50
 * XYZ, LabF applies the CIE Lab function, and LabToBytes scales, rounds and clamps the result.
 */
#include "LabBytes.h"

#include <algorithm>
#include <cmath>

namespace acb {
namespace {

double Linear(uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Below the CIE threshold e, the cube root gives way to the linear segment (k t + 16) / 116. The
// two meet at t = e, where both equal 6/29.
double LabF(double t) {
    constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
}

uint8_t ClampByte(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

} // namespace

std::array<uint8_t, 3> LabToBytes(double L, double a, double b) {
    return {ClampByte(L * 255.0 / 100.0), ClampByte(a + 128.0), ClampByte(b + 128.0)};
}

std::array<uint8_t, 3> SrgbToLabBytes(uint8_t r, uint8_t g, uint8_t b) {
    const double R = Linear(r), G = Linear(g), B = Linear(b);
    const double X = 0.4360747 * R + 0.3850649 * G + 0.1430804 * B;
    const double Y = 0.2225045 * R + 0.7168786 * G + 0.0606169 * B;
    const double Z = 0.0139322 * R + 0.0971045 * G + 0.7141733 * B;
    const double fx = LabF(X / 0.9642200), fy = LabF(Y), fz = LabF(Z / 0.8252100);
    return LabToBytes(116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz));
}

} // namespace acb
