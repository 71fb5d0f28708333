/*
 * Collects the lattice HVC colours that pass a palette spec's test. GeneratePaletteOver checks the
 * spec, fills a LatticeLimits table with the chroma limit of every lattice hue and value, and runs
 * one Walk pass per target: the spec's own target, or passes at 5, 10, 20 and 40. Each pass offers
 * the greys first, then walks hue, value and chroma in the chosen order. Every accepted candidate
 * is appended, so a colour may appear once for each pass that accepts it.
 */
#include "palette/PaletteGenerator.h"

#include "colour/HvcConversions.h"

namespace {

// The chroma limits of every lattice hue and value, looked up once per
// generation rather than once per candidate.
class LatticeLimits {
public:
    LatticeLimits(const ChromaLimit& maxChroma, int32_t step)
        : fCount(255 / step + 1), fLimits(fCount * fCount) {
        for (int32_t h = 0; h < fCount; ++h)
            for (int32_t v = 0; v < fCount; ++v)
                fLimits[h * fCount + v] = maxChroma(h * step, v * step);
    }
    int32_t Count() const { return fCount; }
    // The limit at lattice indices; -1 when the lookup failed, which no
    // chroma of the lattice reaches.
    float At(int32_t h, int32_t v) const { return fLimits[h * fCount + v]; }

private:
    int32_t fCount;
    std::vector<float> fLimits;
};

class Walk {
public:
    Walk(const Palette_Spec& paletteSpec, const LatticeLimits& limits, int32_t step,
         std::vector<HvcColor>& out)
        : fSpec(paletteSpec), fLimits(limits), fStep(step), fOut(out) {}

    void Pass(int32_t order, double target) {
        fTarget = target;
        const int32_t n = fLimits.Count();
        // Greys, at chroma 0, are offered once per pass at hue 0; the loops below start chroma at
        // index 1.
        for (int32_t v = 0; v < n; ++v) Consider(0, v, 0);
        switch (order) {
        case HVC:
            for (int32_t h = 0; h < n; ++h)
                for (int32_t v = 0; v < n; ++v) ChromaRun(h, v);
            break;
        case HCV:
            for (int32_t h = 0; h < n; ++h)
                for (int32_t c = 1; c < n; ++c) {
                    // Only the lowest run of values that holds this chroma.
                    int32_t v = 0;
                    while (v < n && !Holds(h, v, c)) ++v;
                    for (; v < n && Holds(h, v, c); ++v) Consider(h, v, c);
                }
            break;
        case CHV:
            for (int32_t c = 1; c < n; ++c)
                for (int32_t h = 0; h < n; ++h)
                    for (int32_t v = 0; v < n; ++v)
                        if (Holds(h, v, c)) Consider(h, v, c);
            break;
        case CVH:
            for (int32_t c = 1; c < n; ++c)
                for (int32_t v = 0; v < n; ++v)
                    for (int32_t h = 0; h < n; ++h)
                        if (Holds(h, v, c)) Consider(h, v, c);
            break;
        case VCH:
            for (int32_t v = 0; v < n; ++v)
                for (int32_t c = 1; c < n; ++c)
                    for (int32_t h = 0; h < n; ++h)
                        if (Holds(h, v, c)) Consider(h, v, c);
            break;
        case VHC:
            for (int32_t v = 0; v < n; ++v)
                for (int32_t h = 0; h < n; ++h) ChromaRun(h, v);
            break;
        default: break;
        }
    }

private:
    // Lattice chroma index c (chroma c * step) lies within the limit.
    bool Holds(int32_t h, int32_t v, int32_t c) const {
        return fLimits.At(h, v) >= static_cast<float>(c * fStep);
    }

    void ChromaRun(int32_t h, int32_t v) {
        // Truncating the limit keeps c * fStep <= limit in step with Holds; a failed lookup of -1
        // gives no run.
        const auto limit = static_cast<int32_t>(fLimits.At(h, v));
        for (int32_t c = 1; c * fStep <= limit; ++c) Consider(h, v, c);
    }

    void Consider(int32_t h, int32_t v, int32_t c) {
        const HvcColor candidate = PackColor(h * fStep, v * fStep, c * fStep);
        if (fSpec.test(candidate, fTarget, fSpec.tolerance, *fSpec.first, *fSpec.second))
            fOut.push_back(candidate);
    }

    const Palette_Spec& fSpec;
    const LatticeLimits& fLimits;
    int32_t fStep;
    std::vector<HvcColor>& fOut;
    double fTarget = 0;
};

} // namespace

std::vector<HvcColor> GeneratePalette(const Palette_Spec& paletteSpec, int32_t space,
                                      int32_t order) {
    return GeneratePaletteOver(
        paletteSpec, [space](int32_t hue, int32_t value) { return MaxChroma(space, hue, value); },
        order);
}

std::vector<HvcColor> GeneratePaletteOver(const Palette_Spec& paletteSpec,
                                          const ChromaLimit& maxChroma, int32_t order) {
    std::vector<HvcColor> palette;
    // An order outside HVC..VHC, a missing test or first colour, or divisions outside 1..255
    // yields an empty palette.
    if (order < HVC || order > VHC || paletteSpec.test == nullptr || paletteSpec.first == nullptr ||
        paletteSpec.divisions < 1 || paletteSpec.divisions > 255)
        return palette;
    Palette_Spec resolved = paletteSpec;
    // A spec without a second colour measures against the first in both places.
    if (resolved.second == nullptr) resolved.second = resolved.first;
    // Integer division: 10 divisions give step 25, while 200 and 255 both give step 1.
    const int32_t step = 255 / paletteSpec.divisions;
    const LatticeLimits limits(maxChroma, step);
    Walk walk(resolved, limits, step, palette);
    if (paletteSpec.target >= 0) {
        walk.Pass(order, paletteSpec.target);
    } else {
        // The automatic shells, nearest first.
        for (double target = 5; target <= 40; target *= 2) walk.Pass(order, target);
    }
    return palette;
}
