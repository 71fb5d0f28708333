#include "munsell/RenotationModel.h"

#include "munsell/MunsellValue.h"

#include <algorithm>
#include <cmath>

namespace munsell {

namespace {

struct PagePair {
    int first, second;
    double weight; // of the second
};

PagePair PagesOf(double hue) {
    const double position = WrappedHue(hue) / 2.5 - 1.0; // page 0 at hue 2.5
    const double below = std::floor(position);
    const int first = (static_cast<int>(below) + kHuePages) % kHuePages;
    return {first, (first + 1) % kHuePages, position - below};
}

} // namespace

double WrappedHue(double hue) {
    if (hue >= 0.0 && hue < 100.0) return hue; // nearly always, and cheaper than fmod
    hue = std::fmod(hue, 100.0);
    return hue < 0.0 ? hue + 100.0 : hue;
}

RenotationModel::RenotationModel(const RenotationData& data) : fData(data) {}

ValueBlend RenotationModel::BlendOf(double value) {
    const double luminance = LuminanceOfValue(value);
    if (value <= kRowValues[0])
        return {0, 0, 0.0, luminance, kRowValues[0] / std::max(value, 1e-9)};
    if (value >= kRowValues[kValueRows - 1])
        return {kValueRows - 1, kValueRows - 1, 0.0, luminance};
    int upper = 1;
    while (kRowValues[upper] < value) ++upper;
    if (kRowValues[upper] == value) return {upper, upper, 0.0, luminance};
    const double below = LuminanceOfValue(kRowValues[upper - 1]);
    const double above = LuminanceOfValue(kRowValues[upper]);
    return {upper - 1, upper, (luminance - below) / (above - below), luminance};
}

Chromaticity RenotationModel::OnPage(int row, int page, double chroma, bool* extrapolated) const {
    const ChromaLine& line = fData.Line(row, page);
    const Chromaticity* p = fData.points + line.first;
    const int count = line.count;
    const double c = chroma * 0.5; // point j holds chroma 2 (j + 1)
    if (c > count) *extrapolated = true;
    // From the white point to the first chroma the line is a ray.
    if (c <= 1.0 || count == 1) return {(p[0].x - kWhiteX) * c, (p[0].y - kWhiteY) * c};
    const int j = c >= count ? count - 1 : static_cast<int>(c);
    const double f = c - j;
    const Chromaticity& a = p[j - 1];
    const Chromaticity& b = p[j];
    return {a.x - kWhiteX + f * (b.x - a.x), a.y - kWhiteY + f * (b.y - a.y)};
}

Chromaticity RenotationModel::OnRow(int row, double hue, double chroma, bool* extrapolated) const {
    const PagePair pages = PagesOf(hue);
    const Chromaticity a = OnPage(row, pages.first, chroma, extrapolated);
    if (pages.weight == 0.0) return {kWhiteX + a.x, kWhiteY + a.y};
    const Chromaticity b = OnPage(row, pages.second, chroma, extrapolated);
    const double t = pages.weight;
    const double ra = std::sqrt(a.x * a.x + a.y * a.y), rb = std::sqrt(b.x * b.x + b.y * b.y);
    if (ra == 0.0 || rb == 0.0)
        return {kWhiteX + a.x + t * (b.x - a.x), kWhiteY + a.y + t * (b.y - a.y)};
    // Direction: the blend of the two unit directions, normalised.
    const double dx = (1.0 - t) * a.x / ra + t * b.x / rb;
    const double dy = (1.0 - t) * a.y / ra + t * b.y / rb;
    const double dl = std::sqrt(dx * dx + dy * dy);
    if (dl == 0.0) return {kWhiteX + a.x + t * (b.x - a.x), kWhiteY + a.y + t * (b.y - a.y)};
    const double r = (ra + t * (rb - ra)) / dl;
    return {kWhiteX + r * dx, kWhiteY + r * dy};
}

RenotationModel::Result RenotationModel::ChromaticityAt(const ValueBlend& blend, double hue,
                                                        double chroma) const {
    Result result{{kWhiteX, kWhiteY}, false};
    if (chroma <= 0.0) return result;
    chroma *= blend.chromaScale;
    const Chromaticity a = OnRow(blend.lower, hue, chroma, &result.extrapolated);
    if (blend.upper == blend.lower) {
        result.xy = a;
        return result;
    }
    const Chromaticity b = OnRow(blend.upper, hue, chroma, &result.extrapolated);
    result.xy = {a.x + blend.weight * (b.x - a.x), a.y + blend.weight * (b.y - a.y)};
    return result;
}

double RenotationModel::ChromaLimit(const ValueBlend& blend, double hue) const {
    const PagePair pages = PagesOf(hue);
    const auto onRow = [&](int row) {
        const double a = 2.0 * fData.Line(row, pages.first).count;
        const double b = 2.0 * fData.Line(row, pages.second).count;
        return a + pages.weight * (b - a);
    };
    const double lower = onRow(blend.lower);
    if (blend.upper == blend.lower) return lower / blend.chromaScale;
    return lower + blend.weight * (onRow(blend.upper) - lower);
}

} // namespace munsell
