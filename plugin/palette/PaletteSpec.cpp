#include "palette/PaletteSpec.h"

#include <algorithm>

#include "palette/PaletteContrast.h"

Palette_Spec MakePaletteSpec(const Palette_Settings& settings, const HvcColor& first, const HvcColor& second) {
    Palette_Spec spec;
    const int32_t depth = std::clamp(settings.depth, 0, 100);
    spec.divisions = 20 + depth * 20 / 100;
    spec.first = &first;
    spec.second = &second;
    switch (settings.mode) {
    case AutoRange:
        spec.target = -1.0;
        spec.tolerance = 1.0;
        spec.test = MatchesContrast;
        break;
    case Proportional:
        spec.target = settings.proportion;
        spec.tolerance = settings.accuracy;
        spec.test = MatchesProportion;
        break;
    case Range:
    default:
        spec.target = static_cast<double>(settings.contrast);
        spec.tolerance = settings.accuracy;
        spec.test = MatchesContrast;
        break;
    }
    return spec;
}
