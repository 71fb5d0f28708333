// The hue and chroma at a given value whose chromaticity is a target, by
// Newton's method in the Cartesian form of hue and chroma (chroma times the
// cosine and sine of the hue angle): that form has no seam at the neutral
// axis, so near-neutral colours converge without hue noise.
#pragma once

#include "munsell/RenotationModel.h"

namespace munsell {

struct HueChromaPair {
    double u, v;
};

HueChromaPair PairOf(double hue, double chroma);
double HueOf(const HueChromaPair& pair); // hue number 0..100
double ChromaOf(const HueChromaPair& pair);

struct Solution {
    HueChromaPair pair;
    bool converged;
};

// From start, at most `steps` Newton steps (each step at most `reach`
// chroma long, shortened while it makes the miss worse).
Solution SolveHueChroma(const RenotationModel& model, const ValueBlend& blend, Chromaticity target,
                        HueChromaPair start, int steps, double reach);

} // namespace munsell
