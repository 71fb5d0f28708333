/*
 * Builds the tables that LabDisplayTable::toPixel reads. It reads the sRGB profile's colorant
 * matrix and inverts it, tabulates the reversed tone curves, and precomputes the per-byte Lab
 * terms. Any missing tag or singular matrix makes build answer false.
 */
#include "hostapp/colour/lab_display_table.h"

#include <cmath>
#include <memory>

namespace brhost {

namespace {

struct CurveDeleter {
    // Frees the reversed curve that cmsReverseToneCurve allocates. The curves returned by
    // cmsReadTag belong to the profile and are not freed here.
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};

// Inverts the matrix through its adjugate divided by the determinant. A near-zero determinant is
// refused so that an unusable profile fails build.
bool invert(const std::array<double, 9>& m, std::array<double, 9>* out) {
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    if (std::fabs(det) < 1e-12) return false;
    const double k = 1.0 / det;
    *out = {(m[4] * m[8] - m[5] * m[7]) * k, (m[2] * m[7] - m[1] * m[8]) * k,
            (m[1] * m[5] - m[2] * m[4]) * k, (m[5] * m[6] - m[3] * m[8]) * k,
            (m[0] * m[8] - m[2] * m[6]) * k, (m[2] * m[3] - m[0] * m[5]) * k,
            (m[3] * m[7] - m[4] * m[6]) * k, (m[1] * m[6] - m[0] * m[7]) * k,
            (m[0] * m[4] - m[1] * m[3]) * k};
    return true;
}

} // namespace

bool LabDisplayTable::build(cmsHPROFILE srgb) {
    const cmsTagSignature colorants[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag,
                                          cmsSigBlueColorantTag};
    const cmsTagSignature curves[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};

    // Columns are the primaries' XYZ: linear RGB -> XYZ.
    std::array<double, 9> toXyz{};
    for (int c = 0; c < 3; ++c) {
        const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(srgb, colorants[c]));
        if (xyz == nullptr) return false;
        // Each primary fills one column, so the matrix times linear RGB gives XYZ.
        toXyz[c] = xyz->X;
        toXyz[3 + c] = xyz->Y;
        toXyz[6 + c] = xyz->Z;
    }
    if (!invert(toXyz, &fM)) return false;

    for (int c = 0; c < 3; ++c) {
        const auto* trc = static_cast<const cmsToneCurve*>(cmsReadTag(srgb, curves[c]));
        if (trc == nullptr) return false;
        // Reverses the profile's linear-from-encoded curve so that lookups go from linear light to
        // the encoded value.
        const std::unique_ptr<cmsToneCurve, CurveDeleter> reversed(cmsReverseToneCurve(trc));
        if (!reversed) return false;
        for (int i = 0; i < kCurveSteps; ++i) {
            const double v = cmsEvalToneCurveFloat(
                reversed.get(), static_cast<cmsFloat32Number>(double(i) / (kCurveSteps - 1)));
            // Clamps the curve output to 0..1 before scaling, so a curve overshoot cannot wrap the
            // byte.
            fCurve[c][i] =
                static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255.0));
        }
    }

    for (int v = 0; v < 256; ++v) {
        // L byte 255 gives L* 100 and fy 1, hence Y 1. L byte 0 gives fy 4/29, which finv maps to
        // 0.
        const double fy = (v * 100.0 / 255.0 + 16.0) / 116.0;
        fFy[v] = fy;
        fY[v] = finv(fy); // the white's Y is 1
        // Byte 128 is a* 0, which leaves fx equal to fy.
        fFa[v] = (v - 128) / 500.0;
        fFb[v] = (v - 128) / 200.0;
    }
    return true;
}

} // namespace brhost
