/*
 * Converts between the renotation's xyY under Illuminant C and sRGB, and gives sRGB's transfer
 * curve and L*a*b*. The matrices are built once, on the first call to M(). The first takes linear
 * sRGB to XYZ under D65, built from the primaries' chromaticities and the D65 white; a Bradford
 * adaptation from D65 to C follows, and its inverse serves the way back. Luminance is 0..1 here,
 * because linear (1, 1, 1) maps to a white with Y 1.
 */
#include "munsell/SrgbUnderC.h"

#include "munsell/RenotationData.h"

#include <cmath>

namespace munsell {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

Matrix Product(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) m[i][j] += a[i][k] * b[k][j];
    return m;
}

Rgb Apply(const Matrix& m, const Rgb& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Matrix Inverse(const Matrix& m) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r{};
    r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    r[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return r;
}

// XYZ with Y 1 of a chromaticity: x / y, 1, z / y.
Rgb XyzOf(double x, double y) { return {x / y, 1.0, (1.0 - x - y) / y}; }

constexpr double kD65X = 0.3127, kD65Y = 0.3290;

// Linear sRGB -> XYZ (D65) from the primaries and the white.
Matrix SrgbToXyz() {
    const Rgb r = XyzOf(0.64, 0.33), g = XyzOf(0.30, 0.60), b = XyzOf(0.15, 0.06);
    const Matrix primaries = {{{r[0], g[0], b[0]}, {r[1], g[1], b[1]}, {r[2], g[2], b[2]}}};
    // scale solves primaries * scale = white, so linear (1, 1, 1) maps to the D65 white with Y 1,
    // and each column is a primary's XYZ at its share.
    const Rgb scale = Apply(Inverse(primaries), XyzOf(kD65X, kD65Y));
    Matrix m = primaries;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] *= scale[j];
    return m;
}

// Bradford adaptation from one white to another.
Matrix Bradford(double fromX, double fromY, double toX, double toY) {
    const Matrix cone = {
        {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
    const Rgb from = Apply(cone, XyzOf(fromX, fromY)), to = Apply(cone, XyzOf(toX, toY));
    Matrix gain{};
    // Each cone response is scaled by the ratio of the target white's to the source white's, so
    // the source white's XYZ maps onto the target's.
    for (int i = 0; i < 3; ++i) gain[i][i] = to[i] / from[i];
    return Product(Inverse(cone), Product(gain, cone));
}

struct Matrices {
    Matrix toXyzC;   // linear sRGB -> XYZ (C)
    Matrix fromXyzC; // XYZ (C) -> linear sRGB
    Matrix toXyzD65;
    Matrices() {
        toXyzD65 = SrgbToXyz();
        // The adaptation is applied after the D65 conversion, so linear white lands on C's white.
        toXyzC = Product(Bradford(kD65X, kD65Y, kWhiteX, kWhiteY), toXyzD65);
        fromXyzC = Inverse(toXyzC);
    }
};

// A function-local static is built on first use, and C++11 makes that initialisation thread-safe.
const Matrices& M() {
    static const Matrices m;
    return m;
}

} // namespace

Rgb LinearSrgbOf(double x, double y, double luminance) {
    // Zero luminance or zero y gives black rather than dividing by y.
    if (luminance <= 0.0 || y <= 0.0) return {0.0, 0.0, 0.0};
    const double k = luminance / y;
    // X = x Y / y and Z = (1 - x - y) Y / y.
    return Apply(M().fromXyzC, {x * k, luminance, (1.0 - x - y) * k});
}

XyY XyYOfLinearSrgb(const Rgb& linear) {
    const Rgb xyz = Apply(M().toXyzC, linear);
    const double sum = xyz[0] + xyz[1] + xyz[2];
    // A sum of zero or below has no chromaticity, so the white point with luminance 0 is returned.
    if (sum <= 0.0) return {kWhiteX, kWhiteY, 0.0};
    return {xyz[0] / sum, xyz[1] / sum, xyz[1]};
}

double EncodeSrgb(double linear) {
    // The piecewise sRGB curve is linear near zero and a 2.4 power with an offset above; 0.0031308
    // and 0.04045 are where the pieces meet, going each way.
    if (linear <= 0.0031308) return 12.92 * linear;
    return 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

double DecodeSrgb(double encoded) {
    if (encoded <= 0.04045) return encoded / 12.92;
    return std::pow((encoded + 0.055) / 1.055, 2.4);
}

const std::array<double, 256>& LinearLevels() {
    static const std::array<double, 256> levels = [] {
        std::array<double, 256> l{};
        // Code i is i / 255 decoded; for example, 255 gives 1.
        for (int i = 0; i < 256; ++i) l[i] = DecodeSrgb(i / 255.0);
        return l;
    }();
    return levels;
}

std::array<double, 3> LabOfLinearSrgb(const Rgb& linear) {
    // L*a*b* uses the D65 matrix without adaptation, so its white is linear (1, 1, 1), at L* 100
    // with a* and b* 0.
    const Rgb xyz = Apply(M().toXyzD65, linear);
    const Rgb white = XyzOf(kD65X, kD65Y);
    const auto f = [](double t) {
        // e is (6/29)^3 and k is (29/3)^3; below e, the cube root is replaced by a line.
        constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
        return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
    };
    const double fx = f(xyz[0] / white[0]), fy = f(xyz[1] / white[1]), fz = f(xyz[2] / white[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

} // namespace munsell
