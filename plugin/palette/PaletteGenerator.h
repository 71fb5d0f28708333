#pragma once
// Palette generation: a walk over a regular lattice of the HVC space (step
// 255 div divisions on each axis) that keeps the in-gamut points passing the
// generator settings' contrast test. The neutral axis comes first, then the chromatic
// points in the order's axis sequence, so the list comes out sorted.

#include <cstdint>
#include <functional>
#include <vector>

#include "palette/PaletteSpec.h"

// A new list for the palette settings over the HVC space of the handle. An order outside
// 0..5, settings without test or base colour, or divisions outside 1..255 give
// an empty list.
std::vector<HvcColor> GeneratePalette(const Palette_Spec& paletteSpec, int32_t space,
                                      int32_t order);

// The chroma limit of a hue and value byte; negative when none is known.
using ChromaLimit = std::function<float(int32_t hue, int32_t value)>;

// The same walk over any gamut; GeneratePalette passes MaxChroma of the space.
std::vector<HvcColor> GeneratePaletteOver(const Palette_Spec& paletteSpec,
                                          const ChromaLimit& maxChroma, int32_t order);
