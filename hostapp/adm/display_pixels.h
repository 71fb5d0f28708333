// The display-pixels callback handed to the plug-in: draws the source
// rectangle of a planar RGB (mode 3) or Lab (mode 9) pixel map into an item
// through a device context from the Platform Suite, top-left at (dstRow,
// dstCol) of the item. The conversion to screen RGB is the colour engine's.
#pragma once

#include "brindel/pixel_map.h"

namespace brhost {
class ColourEngine;
}

namespace brhost::adm {

// Answers 0, or BR_ERR_BAD_PARAMETER for a null or invalid map, rectangle or
// context (nothing is drawn then).
BrErr displayPixels(const BrPixelMap* source, const BrRect* srcRect, int32_t dstRow, int32_t dstCol,
                    BrDeviceContext context);

// The engine that converts maps for display; without one the callback opens
// its own with the default CMYK profile on first use.
void setDisplayEngine(const ColourEngine* engine);

} // namespace brhost::adm
