// The palette the picker's window builds for a set of panel settings, made
// here straight from the generator: the base colours as the panel's
// generation entries, the panel's specification, GeneratePalette.
#pragma once

#include "colour/ColorRecord.h"
#include "palette/PaletteGenerator.h"
#include "palette/PaletteSpec.h"

#include <vector>

namespace brtest {

struct PanelSettings {
    Palette_Settings settings;
    Palette_Order order = HVC;
    ColorRecord base;
    ColorRecord second;
};

inline std::vector<HvcColor> WindowPalette(const PanelSettings& panel, int32_t hvcHandle) {
    ColorRecord first = panel.base,
                second = panel.settings.mode == Proportional ? panel.second : panel.base;
    const HvcColor firstEntry = first.AsHvcColor(), secondEntry = second.AsHvcColor();
    return GeneratePalette(MakePaletteSpec(panel.settings, firstEntry, secondEntry), hvcHandle,
                           panel.order);
}

} // namespace brtest
