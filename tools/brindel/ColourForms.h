// A colour written in each notation brindel prints, with the numbers the
// picker's fields show for it (whole degrees and percent, Lab a and b
// -128..127, Munsell value and chroma to two decimals). Every line is
// itself a COLOUR the parser reads back:
//
//   rgb(255,128,0)  #FF8000  hsb(30,100%,100%)  lab(67,43,74)
//   cmyk(0%,50%,100%,0%)  hvc(48,48%,86%)  3.33YR 5.16/18.80
//
// Conversions need the conversion context of ColourTools.
#pragma once

#include "colour/ColorRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindel {

// The picker's notations (the first seven, "all"), then the CSS forms
// people paste, which have no field in the picker.
enum class Notation { Rgb, Hex, Hsb, Lab, Cmyk, Hvc, Munsell, Hsl, Lch, Oklch, Name };

bool IsPickerNotation(Notation notation);

// "rgb", "hex", "hsb", "lab", "cmyk", "hvc", "munsell", "hsl", "lch",
// "oklch", "name", or "all" for the picker's seven in that order; nothing
// for another name.
std::optional<std::vector<Notation>> ParseNotations(std::string_view name);
const char* NotationName(Notation notation);

std::string FormatColour(const ColorRecord& colour, Notation notation);

// "#FF8000".
std::string HexOf(RgbColor rgb);

// Munsell notation of an HVC colour: "5YR 5.40/8.63"; the hue step with at
// most two decimals, value and chroma with two, as the picker's fields. A
// colour without chroma is a neutral: "N 5.40/".
std::string MunsellText(HvcColor hvc);
// The same appended to out, from tables made once (for batch conversion).
void AppendMunsell(std::string& out, HvcColor hvc);

struct CmykGamut {
    bool known;
    bool inGamut;
};
CmykGamut CmykGamutOf(const ColorRecord& colour);
// "in the CMYK gamut", "outside the CMYK gamut" or "CMYK gamut unknown".
const char* GamutVerdict(CmykGamut gamut);

// An HVC colour outside the model, as the picker's range warning treats
// it: the same hue and value at the largest chroma the model holds there.
struct ModelFit {
    bool inModel = true;
    std::optional<ColorRecord> nearest; // set when !inModel and the model holds that hue and value
};
ModelFit FitToModel(const ColorRecord& colour);

// The HVC notation's numbers as a JSON array: [hue, value, chroma].
std::string HvcJson(const ColorRecord& colour);

// One JSON object with every notation, the CMYK verdict and, for HVC
// input, whether the model holds it.
std::string ColourJson(const ColorRecord& colour);

} // namespace brindel
