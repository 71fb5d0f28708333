/*
 * Converts between Munsell colours and sRGB through one renotation model, built on the first call
 * to Model() and shared by every function here. ColourOf works forward: it finds the chromaticity
 * at the colour's hue and chroma, turns it into linear sRGB at the value's luminance and encodes
 * each channel. IntoSrgb searches chroma using ColourOf. MunsellOf works backward: the value comes
 * straight from luminance, Guess interpolates the lattice to get a starting hue/chroma pair, and
 * SolveHueChroma refines that pair against the target chromaticity.
 */
#include "munsell/MunsellConversion.h"

#include "munsell/HueChromaSolver.h"
#include "munsell/InverseGuessGrid.h"
#include "munsell/MunsellValue.h"

#include <algorithm>
#include <cmath>

namespace munsell {

namespace {

// InSrgb uses this tolerance, so a channel that misses 0..1 by less than half an 8-bit level still
// counts as inside.
constexpr double kHalfLevel = 0.5 / 255.0;
// Below this the chroma is noise of the arithmetic, not a colour's.
constexpr double kNoChroma = 1e-6;

HueChromaPair Guess(const Rgb& srgb) {
    constexpr int n = kGuessSteps + 1;
    int base[3];
    double f[3];
    for (int i = 0; i < 3; ++i) {
        // The cell index is capped at 31, so a channel of exactly 1.0 lands in cell 31 with f = 1
        // and its upper corner is node 32; a channel of 0.5 gives p = 16, cell 16 and f = 0.
        const double p = std::clamp(srgb[i], 0.0, 1.0) * kGuessSteps;
        base[i] = std::min(static_cast<int>(p), kGuessSteps - 1);
        f[i] = p - base[i];
    }
    double u = 0.0, v = 0.0;
    for (int corner = 0; corner < 8; ++corner) {
        double w = 1.0;
        int index = 0;
        for (int i = 0; i < 3; ++i) {
            // Bit 2 of corner picks red's upper node, bit 1 green's and bit 0 blue's, and the
            // index is built as (r * 33 + g) * 33 + b to match the grid's layout.
            const int up = corner >> (2 - i) & 1;
            w *= up ? f[i] : 1.0 - f[i];
            index = index * n + base[i] + up;
        }
        u += w * kGuessGrid[index][0];
        v += w * kGuessGrid[index][1];
    }
    return {u, v};
}

MunsellColour Solved(const Rgb& srgb, const XyY& target) {
    const double value = ValueOfLuminance(100.0 * target.luminance);
    // Black has no chromaticity to solve for, so it returns before any blend is made.
    if (target.luminance <= 0.0) return {0.0, 0.0, 0.0};
    const ValueBlend blend = RenotationModel::BlendOf(value);
    // This allows at most 12 Newton steps, each no longer than 2 chroma.
    const Solution s = SolveHueChroma(Model(), blend, {target.x, target.y}, Guess(srgb), 12, 2.0);
    const double chroma = ChromaOf(s.pair);
    if (chroma < kNoChroma) return {0.0, value, 0.0};
    return {HueOf(s.pair), value, chroma};
}

} // namespace

const RenotationModel& Model() {
    static const RenotationModel model(Renotation());
    return model;
}

bool ColourOfNotation::InSrgb() const {
    for (double c : srgb)
        if (c < -kHalfLevel || c > 1.0 + kHalfLevel) return false;
    return true;
}

ColourOfNotation ColourOf(const MunsellColour& colour) {
    const ValueBlend blend = RenotationModel::BlendOf(colour.value);
    const RenotationModel::Result at = Model().ChromaticityAt(blend, colour.hue, colour.chroma);
    const double limit = Model().ChromaLimit(blend, colour.hue);
    Rgb rgb = LinearSrgbOf(at.xy.x, at.xy.y, blend.luminance / 100.0);
    // A negative channel is encoded as the mirror of its magnitude, so InSrgb still sees how far
    // below 0 it lies.
    for (double& c : rgb) c = c < 0.0 ? -EncodeSrgb(-c) : EncodeSrgb(c);
    return {rgb, at.extrapolated, colour.chroma > limit, limit};
}

MunsellColour IntoSrgb(const MunsellColour& colour) {
    if (ColourOf(colour).InSrgb()) return colour;
    // Bisection between chroma 0 and the requested chroma returns the end known to be inside; a
    // chroma of 10 takes 17 halvings to get under 1e-4.
    double inside = 0.0, outside = colour.chroma;
    while (outside - inside > 1e-4) {
        const double mid = 0.5 * (inside + outside);
        (ColourOf({colour.hue, colour.value, mid}).InSrgb() ? inside : outside) = mid;
    }
    return {colour.hue, colour.value, inside};
}

MunsellColour MunsellOf(const Rgb& srgb) {
    Rgb clamped, linear;
    for (int i = 0; i < 3; ++i) {
        clamped[i] = std::clamp(srgb[i], 0.0, 1.0);
        linear[i] = DecodeSrgb(clamped[i]);
    }
    return Solved(clamped, XyYOfLinearSrgb(linear));
}

MunsellColour MunsellOf(uint8_t red, uint8_t green, uint8_t blue) {
    const std::array<double, 256>& levels = LinearLevels();
    const Rgb srgb = {red / 255.0, green / 255.0, blue / 255.0};
    // The 8-bit overload reads linear levels from a table rather than decoding each channel.
    return Solved(srgb, XyYOfLinearSrgb({levels[red], levels[green], levels[blue]}));
}

} // namespace munsell
