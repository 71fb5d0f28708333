// Painting helpers shared by the cursor-walk selectors (HSB and HVC).
#pragma once

#include "colour/PackedColor.h"
#include "selectors/Pixel_Planes.h"

// Row `row` of a slider: the first rowBytes / 2 pixels take `pure`, the
// rest of the row `context`; each byte snapped when webSafe is set.
void PaintSliderRow(const Pixel_Planes& planes, int32_t row, RgbColor pure, RgbColor context,
                    bool webSafe);
// Snaps the first `width` bytes of row `row` of all three planes.
void SnapRow(const Pixel_Planes& planes, int32_t row);
