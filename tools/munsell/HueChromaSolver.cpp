#include "munsell/HueChromaSolver.h"

#include <cmath>
#include <numbers>

namespace munsell {

namespace {

constexpr double kHueToAngle = 2.0 * std::numbers::pi / 100.0;
// A miss this small in xy (about 1e-6 chroma) is far below what the
// printed notation keeps.
constexpr double kClose = 1e-9;
constexpr double kDelta = 1e-6;

Chromaticity At(const RenotationModel& model, const ValueBlend& blend, const HueChromaPair& p) {
    return model.ChromaticityAt(blend, HueOf(p), ChromaOf(p)).xy;
}

double Miss(const Chromaticity& a, const Chromaticity& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

} // namespace

HueChromaPair PairOf(double hue, double chroma) {
    return {chroma * std::cos(hue * kHueToAngle), chroma * std::sin(hue * kHueToAngle)};
}

double HueOf(const HueChromaPair& p) {
    if (p.u == 0.0 && p.v == 0.0) return 0.0;
    return WrappedHue(std::atan2(p.v, p.u) / kHueToAngle);
}

double ChromaOf(const HueChromaPair& p) { return std::sqrt(p.u * p.u + p.v * p.v); }

Solution SolveHueChroma(const RenotationModel& model, const ValueBlend& blend, Chromaticity target,
                        HueChromaPair p, int steps, double reach) {
    Chromaticity at = At(model, blend, p);
    double miss = Miss(at, target);
    // The Jacobian is kept while it serves (the model is nearly linear
    // within a cell of the data) and measured again when a step gains
    // too little.
    double a = 0, b = 0, c = 0, d = 0;
    bool measured = false;
    for (int step = 0; step < steps && miss > kClose * kClose; ++step) {
        if (!measured) {
            const Chromaticity du = At(model, blend, {p.u + kDelta, p.v});
            const Chromaticity dv = At(model, blend, {p.u, p.v + kDelta});
            a = (du.x - at.x) / kDelta, b = (dv.x - at.x) / kDelta;
            c = (du.y - at.y) / kDelta, d = (dv.y - at.y) / kDelta;
            measured = true;
        }
        const double det = a * d - b * c;
        if (det == 0.0 || !std::isfinite(det)) break;
        const double ex = target.x - at.x, ey = target.y - at.y;
        double su = (d * ex - b * ey) / det, sv = (a * ey - c * ex) / det;
        const double length = std::sqrt(su * su + sv * sv);
        if (length > reach) {
            su *= reach / length;
            sv *= reach / length;
        }
        // Shorten the step while it overshoots.
        for (int halving = 0;; ++halving) {
            const HueChromaPair next{p.u + su, p.v + sv};
            const Chromaticity nextAt = At(model, blend, next);
            const double nextMiss = Miss(nextAt, target);
            if (nextMiss < miss || halving == 8) {
                if (nextMiss > 0.01 * miss || halving > 0) measured = false;
                p = next;
                at = nextAt;
                miss = nextMiss;
                break;
            }
            su *= 0.5;
            sv *= 0.5;
        }
    }
    return {p, miss <= kClose * kClose};
}

} // namespace munsell
