/*
 * Turns the panel's palette settings into generator settings. The depth chooses the lattice step,
 * and the mode chooses the contrast test with its target and tolerance.
 */
#include "palette/PaletteSpec.h"

#include <algorithm>

#include "palette/PaletteContrast.h"

Palette_Spec MakePaletteSpec(const Palette_Settings& settings, const HvcColor& first,
                             const HvcColor& second) {
    Palette_Spec paletteSpec;
    // Depth 0..100 maps to 20..40 divisions; for example 37 gives 20 + 740/100 = 27.
    const int32_t depth = std::clamp(settings.depth, 0, 100);
    paletteSpec.divisions = 20 + depth * 20 / 100;
    paletteSpec.first = &first;
    paletteSpec.second = &second;
    switch (settings.mode) {
    case AutoRange:
        paletteSpec.target = -1.0;
        paletteSpec.tolerance = 1.0;
        paletteSpec.test = MatchesContrast;
        break;
    case Proportional:
        paletteSpec.target = settings.proportion;
        paletteSpec.tolerance = settings.accuracy;
        paletteSpec.test = MatchesProportion;
        break;
    case Range:
    // Any other mode value is treated as Range.
    default:
        paletteSpec.target = static_cast<double>(settings.contrast);
        paletteSpec.tolerance = settings.accuracy;
        paletteSpec.test = MatchesContrast;
        break;
    }
    return paletteSpec;
}
