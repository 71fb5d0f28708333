/*
 * Turns a Munsell hue, value blend and chroma into an xy chromaticity under Illuminant C, with its
 * slopes along hue and chroma when asked. BlendOf picks the value rows and the weight between them
 * once per value. ChromaticityAt then calls OnRow for one or two rows, and OnRow calls OnPage for
 * the two hue pages around the hue. OnPage walks one page's chroma line as offsets from the white
 * point, OnRow blends the two pages about the white, and ChromaticityAt blends the rows in xy.
 * ChromaLimit reads the same rows and pages to give the last listed chroma.
 */
#include "munsell/RenotationModel.h"

#include "munsell/MunsellValue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace munsell {

namespace {

// Two neighbouring hue pages and the weight of the second, which runs from 0 up to just below 1.
struct PagePair {
    int first, second;
    double weight; // of the second
};

// Example: hue 1.25 gives position -0.5, so the pages are 39 (10RP) and 0 (2.5R) with weight 0.5.
// Adding kHuePages before the modulo keeps a negative floor from giving a negative page.
PagePair PagesOf(double hue) {
    const double position = WrappedHue(hue) / 2.5 - 1.0; // page 0 at hue 2.5
    const double below = std::floor(position);
    const int first = (static_cast<int>(below) + kHuePages) % kHuePages;
    return {first, (first + 1) % kHuePages, position - below};
}

} // namespace

double WrappedHue(double hue) {
    if (hue >= 0.0 && hue < 100.0) return hue; // nearly always, and cheaper than fmod
    // fmod keeps the sign of its argument, so -5 stays -5 and is moved to 95, and 100 becomes 0.
    hue = std::fmod(hue, 100.0);
    return hue < 0.0 ? hue + 100.0 : hue;
}

RenotationModel::RenotationModel(const RenotationData& data) : fData(data) {}

ValueBlend RenotationModel::BlendOf(double value) {
    const double luminance = LuminanceOfValue(value);
    // Below the lowest row, both rows are row 0 and chromaScale grows as the value falls: value
    // 0.1 gives 2, so chroma 4 is read as chroma 8 at value 0.2. The max keeps value 0 from
    // dividing by zero.
    if (value <= kRowValues[0])
        return {0, 0, 0.0, luminance, kRowValues[0] / std::max(value, 1e-9)};
    if (value >= kRowValues[kValueRows - 1])
        return {kValueRows - 1, kValueRows - 1, 0.0, luminance};
    // The row luminances are computed once, on the first call that gets past the two ends.
    static const std::array<double, kValueRows> rowLuminance = [] {
        std::array<double, kValueRows> y{};
        for (int r = 0; r < kValueRows; ++r) y[r] = LuminanceOfValue(kRowValues[r]);
        return y;
    }();
    // The search starts at row 1 because the value is above row 0 here, and it stops at the first
    // row not below the value, which exists since the value is under row 13. Value 1.5 stops at
    // row 5 (value 2), with row 4 (value 1) below it.
    int upper = 1;
    while (kRowValues[upper] < value) ++upper;
    if (kRowValues[upper] == value) return {upper, upper, 0.0, luminance};
    const double below = rowLuminance[upper - 1], above = rowLuminance[upper];
    // The weight is the value's share of the luminance gap between the rows, not of the value gap.
    return {upper - 1, upper, (luminance - below) / (above - below), luminance};
}

// Returns the offset from the white at a chroma on one page and its slope per unit chroma.
// *extrapolated is only ever set true here, never cleared, so the caller starts it false.
RenotationModel::PagePoint RenotationModel::OnPage(int row, int page, double chroma,
                                                   bool* extrapolated) const {
    const ChromaLine& line = fData.Line(row, page);
    const Chromaticity* p = fData.points + line.first;
    const int count = line.count;
    const double c = chroma * 0.5; // point j holds chroma 2 (j + 1)
    if (c > count) *extrapolated = true;
    // From the white point to the first chroma the line is a ray.
    if (c <= 1.0 || count == 1) {
        // A line with a single point also stays a ray, so past chroma 2 it extends straight out
        // from the white.
        const Chromaticity first = {p[0].x - kWhiteX, p[0].y - kWhiteY};
        return {{first.x * c, first.y * c}, {first.x * 0.5, first.y * 0.5}};
    }
    // Past c 1 the point lies on the segment from point j-1 to point j. Beyond the last point, j
    // stays at count - 1 and f grows above 1: with chromas 2..8 (count 4), chroma 10 gives c 5, j
    // 3 and f 2, so the point is twice the 6-to-8 step past chroma 6.
    const int j = c >= count ? count - 1 : static_cast<int>(c);
    const double f = c - j;
    const Chromaticity& a = p[j - 1];
    const Chromaticity& b = p[j];
    // Chroma steps by 2 per point, so the slope per unit chroma is half the segment.
    return {{a.x - kWhiteX + f * (b.x - a.x), a.y - kWhiteY + f * (b.y - a.y)},
            {(b.x - a.x) * 0.5, (b.y - a.y) * 0.5}};
}

namespace {

double Dot(const Chromaticity& a, const Chromaticity& b) { return a.x * b.x + a.y * b.y; }

// The slope of v / |v| for a slope dv of v (1 / |v| given).
Chromaticity UnitSlope(const Chromaticity& unit, double inverseLength, const Chromaticity& dv) {
    // Removes the part of dv along the unit vector and divides by |v|, because a direction changes
    // only with the sideways part of a change.
    const double along = Dot(unit, dv);
    return {(dv.x - unit.x * along) * inverseLength, (dv.y - unit.y * along) * inverseLength};
}

} // namespace

RenotationModel::Result RenotationModel::OnRow(int row, double hue, double chroma, bool withSlopes,
                                               bool* extrapolated) const {
    const PagePair pages = PagesOf(hue);
    const double t = pages.weight;
    bool unused = false;
    const PagePoint pa = OnPage(row, pages.first, chroma, extrapolated);
    // Page b's extrapolation counts only when it has weight; at t 0 it is written to a throwaway
    // flag.
    const PagePoint pb = OnPage(row, pages.second, chroma, t > 0.0 ? extrapolated : &unused);
    const Chromaticity &a = pa.offset, &b = pb.offset;
    // t runs from 0 to 1 over one page, which is 2.5 hue numbers, so slopes per t are scaled by
    // 0.4 to give slopes per hue number.
    constexpr double kPerHue = 1.0 / 2.5; // page weight per hue number
    const double ra = std::sqrt(Dot(a, a)), rb = std::sqrt(Dot(b, b));
    // Reciprocals once: this is the innermost loop of sRGB -> Munsell.
    const double ia = 1.0 / ra, ib = 1.0 / rb;
    const Chromaticity ua = {a.x * ia, a.y * ia}, ub = {b.x * ib, b.y * ib};
    // Direction: the blend of the two unit directions, normalised.
    const Chromaticity d = {(1.0 - t) * ua.x + t * ub.x, (1.0 - t) * ua.y + t * ub.y};
    const double dl = std::sqrt(Dot(d, d));
    // A zero radius makes its unit vector non-finite, and opposite directions at a matching t make
    // d zero. Either way the blend falls back to plain linear interpolation in xy between the two
    // pages.
    if (ra == 0.0 || rb == 0.0 || dl == 0.0 || !std::isfinite(dl)) {
        return {{kWhiteX + a.x + t * (b.x - a.x), kWhiteY + a.y + t * (b.y - a.y)},
                {(b.x - a.x) * kPerHue, (b.y - a.y) * kPerHue},
                {pa.perChroma.x + t * (pb.perChroma.x - pa.perChroma.x),
                 pa.perChroma.y + t * (pb.perChroma.y - pa.perChroma.y)},
                false};
    }
    const double il = 1.0 / dl;
    const Chromaticity n = {d.x * il, d.y * il};
    // The radius is blended linearly and set along the normalised direction, so a half-way hue
    // sits at the mean distance from the white on the bisecting direction.
    const double r = ra + t * (rb - ra);
    if (!withSlopes) return {{kWhiteX + r * n.x, kWhiteY + r * n.y}, {0, 0}, {0, 0}, false};
    // Along the hue: the radius and the direction turn with t.
    const Chromaticity nt = UnitSlope(n, il, {ub.x - ua.x, ub.y - ua.y});
    // Product rule on r n: the radius changes by rb - ra per t, and the direction changes by the
    // UnitSlope of d's change, ub - ua.
    const Chromaticity perT = {(rb - ra) * n.x + r * nt.x, (rb - ra) * n.y + r * nt.y};
    // Along the chroma: each page's offset moves, and with it its radius and
    // direction.
    const Chromaticity uaC = UnitSlope(ua, ia, pa.perChroma);
    const Chromaticity ubC = UnitSlope(ub, ib, pb.perChroma);
    // The slope of a page's radius along chroma is its unit direction dotted with its offset's
    // slope.
    const double rC = (1.0 - t) * Dot(ua, pa.perChroma) + t * Dot(ub, pb.perChroma);
    const Chromaticity nC =
        UnitSlope(n, il, {(1.0 - t) * uaC.x + t * ubC.x, (1.0 - t) * uaC.y + t * ubC.y});
    return {{kWhiteX + r * n.x, kWhiteY + r * n.y},
            {perT.x * kPerHue, perT.y * kPerHue},
            {rC * n.x + r * nC.x, rC * n.y + r * nC.y},
            false};
}

RenotationModel::Result RenotationModel::ChromaticityAt(const ValueBlend& blend, double hue,
                                                        double chroma, bool withSlopes) const {
    // Chroma 0 or below is the white point, whatever the hue.
    if (chroma <= 0.0) return {{kWhiteX, kWhiteY}, {0.0, 0.0}, {0.0, 0.0}, false};
    bool extrapolated = false;
    // The rows read chroma times chromaScale, so the chroma slope is scaled by it again at the
    // end, by the chain rule. Both rows share one extrapolated flag.
    Result a = OnRow(blend.lower, hue, chroma * blend.chromaScale, withSlopes, &extrapolated);
    if (blend.upper != blend.lower) {
        const Result b =
            OnRow(blend.upper, hue, chroma * blend.chromaScale, withSlopes, &extrapolated);
        const double w = blend.weight;
        // The rows are mixed linearly in xy by the luminance weight, and their slopes are mixed
        // the same way.
        const auto mix = [w](Chromaticity& into, const Chromaticity& other) {
            into = {into.x + w * (other.x - into.x), into.y + w * (other.y - into.y)};
        };
        mix(a.xy, b.xy);
        mix(a.perHue, b.perHue);
        mix(a.perChroma, b.perChroma);
    }
    a.perChroma = {a.perChroma.x * blend.chromaScale, a.perChroma.y * blend.chromaScale};
    a.extrapolated = extrapolated;
    return a;
}

double RenotationModel::ChromaLimit(const ValueBlend& blend, double hue) const {
    const PagePair pages = PagesOf(hue);
    const auto onRow = [&](int row) {
        // A line of count points ends at chroma 2 count. The two pages are mixed by the hue
        // weight, and the two rows by the value weight.
        const double a = 2.0 * fData.Line(row, pages.first).count;
        const double b = 2.0 * fData.Line(row, pages.second).count;
        return a + pages.weight * (b - a);
    };
    const double lower = onRow(blend.lower);
    // A single row is converted back to the value's chroma: with chromaScale 2, a row limit of 10
    // gives 5. BlendOf gives chromaScale 1 whenever it returns two rows.
    if (blend.upper == blend.lower) return lower / blend.chromaScale;
    return lower + blend.weight * (onRow(blend.upper) - lower);
}

} // namespace munsell
