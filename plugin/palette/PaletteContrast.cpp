/*
 * Computes HvcContrast and the two tests that compare a candidate's contrast with a target.
 */
#include "palette/PaletteContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

double HvcContrast(HvcColor p, HvcColor q) {
    const int pHue = ColorByte(p, 0), pValue = ColorByte(p, 1), pChroma = ColorByte(p, 2);
    const int qHue = ColorByte(q, 0), qValue = ColorByte(q, 1), qChroma = ColorByte(q, 2);
    const double cp = pChroma * 22.0 / 255.0;
    const double cq = qChroma * 22.0 / 255.0;
    const double dV = (pValue - qValue) * 86.0 / 255.0;
    // d1 is the straight-line distance in value and chroma alone.
    const double d1 = std::hypot(dV, cp - cq);
    if (pChroma == 0 || qChroma == 0) return d1;
    double dH = std::abs(pHue - qHue);
    // 255, not 256: hue bytes 0 and 255 stand for the same hue.
    if (dH > 127.5) dH = 255.0 - dH;
    const double h = dH * 0.0392156862745098;
    const double a = std::max(cp, cq), b = std::min(cp, cq);
    // w grows with both chromas: for a = b = 22 it is 968 / 132, about 7.3, and for a small b it
    // nears b / 2.
    const double w = (3.0 * a * b - b * b) / (6.0 * a);
    return std::hypot(w * h, d1);
}

bool MatchesContrast(HvcColor candidate, double target, double tolerance, HvcColor first,
                     HvcColor) {
    return std::fabs(HvcContrast(first, candidate) - target) <= tolerance;
}

bool MatchesProportion(HvcColor candidate, double target, double tolerance, HvcColor first,
                       HvcColor second) {
    return std::fabs(target * HvcContrast(second, candidate) - HvcContrast(first, candidate)) <=
           tolerance;
}
