// Munsell colour -> chromaticity under Illuminant C, interpolated in the
// renotation data: linearly in xy between the two neighbouring even chromas
// of a hue page; between the two neighbouring pages about the white point
// (distance from the white interpolated linearly, direction as the
// normalised blend of the two directions), so a hue step turns about the
// white instead of cutting the corner; and between the two neighbouring
// value rows linearly in luminance. Beyond the last chroma a page lists,
// its line continues along its last segment. Below the lowest row (value
// 0.2) the row's chroma scale shrinks with the value, so that every chroma
// reaches the neutral at black.
#pragma once

#include "munsell/RenotationData.h"

namespace munsell {

// Hue number on the 100-step circle (0 = 10RP, 5 = 5R, 15 = 5YR, ...),
// value 0..10, chroma 0 and up.
struct MunsellColour {
    double hue;
    double value;
    double chroma;
};

// The value rows a value lies between, the weight of the upper one, the
// value's luminance in percent, and the factor from the value's chromas to
// the row's (above 1 only below the lowest row).
struct ValueBlend {
    int lower;
    int upper;
    double weight;
    double luminance;
    double chromaScale = 1.0;
};

class RenotationModel {
public:
    explicit RenotationModel(const RenotationData& data);

    static ValueBlend BlendOf(double value);

    struct Result {
        Chromaticity xy;
        Chromaticity perHue;    // d(x, y) / d(hue number)
        Chromaticity perChroma; // d(x, y) / d(chroma)
        bool extrapolated;      // a line was continued beyond the data's last chroma
    };
    // The slopes are left 0 unless asked for (they cost as much again).
    Result ChromaticityAt(const ValueBlend& blend, double hue, double chroma,
                          bool withSlopes = false) const;
    // The largest chroma the data list at a hue and value, interpolated as
    // the colour is. The "all" set ends at the MacAdam limits.
    double ChromaLimit(const ValueBlend& blend, double hue) const;

private:
    // An offset from the white point and its slope along the chroma.
    struct PagePoint {
        Chromaticity offset, perChroma;
    };
    PagePoint OnPage(int row, int page, double chroma, bool* extrapolated) const;
    Result OnRow(int row, double hue, double chroma, bool withSlopes, bool* extrapolated) const;

    const RenotationData& fData;
};

// Hue numbers wrap around 100.
double WrappedHue(double hue);

} // namespace munsell
