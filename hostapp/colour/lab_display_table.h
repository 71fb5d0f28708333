// Fast Lab (8-bit, D50) to sRGB for displaying pixel maps.
//
// LittleCMS's own 8-bit transforms interpolate a precalculated grid whose
// nodes are already clipped to sRGB, which bends colours near the gamut
// edge by tens of levels (and turns Lab white into FE FF FE); its exact
// float pipeline is ten times too slow for a drag. The sRGB profile is a
// matrix-shaper, so its model is evaluated here directly, with the
// profile's own data taken from LittleCMS:
//
//   L* = L x 100/255, a* = a - 128, b* = b - 128
//   fy = (L* + 16)/116, fx = fy + a*/500, fz = fy - b*/200
//   X, Y, Z = D50 white x finv(fx, fy, fz), finv(t) = t^3 above 6/29,
//             else 3 (6/29)^2 (t - 4/29)                       (CIE 15)
//   linear RGB = inverse of the profile's D50 colorant matrix x XYZ,
//                clipped to 0..1 (relative colorimetric, clip at the edge)
//   R'G'B' = the profile's reversed tone curves, tabulated at kCurveSteps
//            points, rounded to 8 bits
//
// The result matches the exact LittleCMS float transform within one level.
#pragma once

#include <lcms2.h>

#include <array>
#include <cstdint>

namespace brhost {

class LabDisplayTable {
public:
    // False when the profile is not an RGB matrix-shaper.
    bool build(cmsHPROFILE srgb);

    // 0xFFRRGGBB for one pixel of 8-bit Lab.
    uint32_t toPixel(uint8_t L, uint8_t a, uint8_t b) const {
        const double fy = fFy[L];
        const double x = kWhiteX * finv(fy + fFa[a]);
        const double y = fY[L];
        const double z = kWhiteZ * finv(fy - fFb[b]);
        return 0xFF000000u | uint32_t{encode(fM[0] * x + fM[1] * y + fM[2] * z, 0)} << 16 |
               uint32_t{encode(fM[3] * x + fM[4] * y + fM[5] * z, 1)} << 8 |
               encode(fM[6] * x + fM[7] * y + fM[8] * z, 2);
    }

private:
    static constexpr int kCurveSteps = 16384;
    static constexpr double kWhiteX = 0.9642; // D50, the profile connection space
    static constexpr double kWhiteZ = 0.8249;

    static double finv(double t) {
        constexpr double kEdge = 6.0 / 29.0;
        return t > kEdge ? t * t * t : 3.0 * kEdge * kEdge * (t - 4.0 / 29.0);
    }
    uint8_t encode(double linear, int channel) const {
        if (!(linear > 0.0)) return fCurve[channel][0]; // also catches NaN
        if (linear >= 1.0) return fCurve[channel][kCurveSteps - 1];
        return fCurve[channel][static_cast<int>(linear * (kCurveSteps - 1) + 0.5)];
    }

    std::array<double, 256> fFy{};
    std::array<double, 256> fY{};
    std::array<double, 256> fFa{};
    std::array<double, 256> fFb{};
    std::array<double, 9> fM{};
    std::array<std::array<uint8_t, kCurveSteps>, 3> fCurve{};
};

} // namespace brhost
