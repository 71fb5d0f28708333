// What `brindel palette` is asked for, in the terms of the picker's palette
// panel (mode, contrast, proportion, accuracy, depth, sort order, base
// colours, Only Web Colors), and the palette made from it exactly as the
// window's Create Palette makes it.
#pragma once

#include "Arguments.h"
#include "colour/ColorRecord.h"
#include "palette/PaletteSpec.h"

#include <optional>
#include <string>
#include <vector>

namespace brindel {

struct PaletteRequest {
    Palette_Settings settings;
    Palette_Order order = HVC;
    ColorRecord base;   // "From:", or the first of "Between:"
    ColorRecord second; // the second of "Between:" (Proportional); else the base again
};

// The options of the request (--mode, --contrast, --proportion, --accuracy,
// --depth, --order, --base, --second, --web-only), each read as the panel's
// field reads typed text once it is known to lie in the field's range.
// Nothing, with a one-line reason naming the option, otherwise.
std::optional<PaletteRequest> ReadPaletteRequest(const Arguments& args, std::string* error);

// A base colour as the panel's generation entry: the colour's HVC form,
// never snapped (the window's Only Web Colors changes what it shows, not
// the palette it builds).
HvcColor BaseEntry(const ColorRecord& colour);

// GeneratePalette over the settings, the two entries and the order.
std::vector<HvcColor> BuildPalette(const PaletteRequest& request, int32_t hvcHandle);

// Why a palette came out empty, in one line: the rule it was asked for and
// how close the lattice at that depth comes to meeting it.
std::string WhyPaletteIsEmpty(const PaletteRequest& request, int32_t hvcHandle);

// "Range 20 from 5YR 5.40/8.63" and the like, for the palette's name.
std::string PaletteTitle(const PaletteRequest& request);

} // namespace brindel
