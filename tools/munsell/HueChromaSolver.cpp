#include "munsell/HueChromaSolver.h"

#include "munsell/RenotationData.h"

#include <cmath>
#include <numbers>

namespace munsell {

namespace {

constexpr double kHueToAngle = 2.0 * std::numbers::pi / 100.0;
// A miss this small in xy (at most about 1e-4 chroma, and far less at most
// values) is below what the printed notation keeps.
constexpr double kClose = 1e-7;
constexpr double kNearNeutral = 1e-7;
constexpr double kShortStep = 1e-5;

// The chromaticity at a pair, with its slopes along u and v.
struct Evaluated {
    Chromaticity xy, perU, perV;
};

Evaluated At(const RenotationModel& model, const ValueBlend& blend, const HueChromaPair& p) {
    const double chroma = ChromaOf(p);
    const RenotationModel::Result r = model.ChromaticityAt(blend, HueOf(p), chroma, true);
    // hue = atan2(v, u) / kHueToAngle, chroma = |(u, v)|.
    const double c2 = chroma * chroma;
    const double hu = -p.v / (c2 * kHueToAngle), hv = p.u / (c2 * kHueToAngle);
    const double cu = p.u / chroma, cv = p.v / chroma;
    return {r.xy,
            {r.perHue.x * hu + r.perChroma.x * cu, r.perHue.y * hu + r.perChroma.y * cu},
            {r.perHue.x * hv + r.perChroma.x * cv, r.perHue.y * hv + r.perChroma.y * cv}};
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
    const double whiteMiss =
        (target.x - kWhiteX) * (target.x - kWhiteX) + (target.y - kWhiteY) * (target.y - kWhiteY);
    if (whiteMiss <= kClose * kClose) return {{0.0, 0.0}, true};
    // On the neutral axis the hue has no slope; start just off it.
    if (ChromaOf(p) < kNearNeutral) p = {kNearNeutral, 0.0};
    Evaluated at = At(model, blend, p);
    double miss = Miss(at.xy, target);
    for (int step = 0; step < steps && miss > kClose * kClose; ++step) {
        const double a = at.perU.x, b = at.perV.x, c = at.perU.y, d = at.perV.y;
        const double det = a * d - b * c;
        if (det == 0.0 || !std::isfinite(det)) break;
        const double ex = target.x - at.xy.x, ey = target.y - at.xy.y;
        double su = (d * ex - b * ey) / det, sv = (a * ey - c * ex) / det;
        const double length = std::sqrt(su * su + sv * sv);
        // A step this short lands where the slopes say, to far below the
        // printed precision (even across a seam of the data): taken unchecked.
        if (length < kShortStep) return {{p.u + su, p.v + sv}, true};
        if (length > reach) {
            su *= reach / length;
            sv *= reach / length;
        }
        // Shorten the step while it overshoots.
        for (int halving = 0;; ++halving) {
            HueChromaPair next{p.u + su, p.v + sv};
            if (ChromaOf(next) < kNearNeutral) next = {kNearNeutral, 0.0};
            const Evaluated nextAt = At(model, blend, next);
            const double nextMiss = Miss(nextAt.xy, target);
            if (nextMiss < miss || halving == 8) {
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
