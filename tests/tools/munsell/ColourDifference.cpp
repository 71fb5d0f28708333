/*
 * Computes the CIEDE2000 difference of two L*a*b* triples in one pass. First, a* of both colours
 * is stretched by a factor G that depends on their mean chroma. The anonymous HueAngle helper then
 * turns each stretched (a', b) pair into a hue in degrees. Finally, the lightness, chroma and hue
 * differences are divided by their weights and combined with a rotation term.
 */
#include "ColourDifference.h"

#include <cmath>
#include <numbers>

namespace munsell_test {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

double HueAngle(double b, double a) {
    // A neutral has no hue; returning 0 here keeps atan2 of signed zeros from giving 180 or -180.
    if (a == 0.0 && b == 0.0) return 0.0;
    const double h = std::atan2(b, a) / kDegree;
    // atan2 gives (-180, 180], so adding 360 maps negatives into [0, 360): -90 becomes 270.
    return h < 0.0 ? h + 360.0 : h;
}

} // namespace

double DeltaE2000(const std::array<double, 3>& lab1, const std::array<double, 3>& lab2) {
    const auto [l1, a1, b1] = lab1;
    const auto [l2, a2, b2] = lab2;
    const double cBar = 0.5 * (std::hypot(a1, b1) + std::hypot(a2, b2));
    const double c7 = std::pow(cBar, 7.0);
    // G is 0.5 when the mean chroma is 0 and falls towards 0 as the mean chroma grows well past
    // 25.
    const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
    const double a1p = (1.0 + g) * a1, a2p = (1.0 + g) * a2;
    const double c1p = std::hypot(a1p, b1), c2p = std::hypot(a2p, b2);
    const double h1p = HueAngle(b1, a1p), h2p = HueAngle(b2, a2p);

    const double dLp = l2 - l1, dCp = c2p - c1p;
    double dhp = 0.0;
    if (c1p * c2p != 0.0) {
        dhp = h2p - h1p;
        // Takes the shorter way round the circle: h1' 350 and h2' 10 give -340, which is wrapped
        // to 20.
        if (dhp > 180.0) dhp -= 360.0;
        if (dhp < -180.0) dhp += 360.0;
    }
    const double dHp = 2.0 * std::sqrt(c1p * c2p) * std::sin(0.5 * dhp * kDegree);

    const double lBarP = 0.5 * (l1 + l2), cBarP = 0.5 * (c1p + c2p);
    double hBarP = h1p + h2p;
    // When either chroma is 0 the plain sum of the hues is kept as the mean.
    if (c1p * c2p != 0.0) {
        // Across the 0/360 seam, 350 and 10 differ by 340 and their sum of 360 is not below 360,
        // so the mean is (360 - 360) / 2 = 0.
        if (std::abs(h1p - h2p) <= 180.0) hBarP *= 0.5;
        else hBarP = h1p + h2p < 360.0 ? 0.5 * (hBarP + 360.0) : 0.5 * (hBarP - 360.0);
    }
    const double t = 1.0 - 0.17 * std::cos((hBarP - 30.0) * kDegree) +
                     0.24 * std::cos(2.0 * hBarP * kDegree) +
                     0.32 * std::cos((3.0 * hBarP + 6.0) * kDegree) -
                     0.20 * std::cos((4.0 * hBarP - 63.0) * kDegree);
    // dTheta peaks at 30 when the mean hue is 275 and fades within a few tens of degrees either
    // side.
    const double dTheta = 30.0 * std::exp(-std::pow((hBarP - 275.0) / 25.0, 2.0));
    const double cBarP7 = std::pow(cBarP, 7.0);
    const double rC = 2.0 * std::sqrt(cBarP7 / (cBarP7 + std::pow(25.0, 7.0)));
    const double l50 = (lBarP - 50.0) * (lBarP - 50.0);
    const double sL = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sC = 1.0 + 0.045 * cBarP;
    const double sH = 1.0 + 0.015 * cBarP * t;
    const double rT = -std::sin(2.0 * dTheta * kDegree) * rC;
    const double l = dLp / sL, c = dCp / sC, h = dHp / sH;
    // rT couples the chroma and hue terms, so blue hues near 275 get an extra cross term.
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

} // namespace munsell_test
