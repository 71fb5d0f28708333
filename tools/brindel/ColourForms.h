// A colour written in each notation brindel prints, with the numbers the
// picker's fields show for it (whole degrees and percent, Lab a and b
// -128..127; HVC value and chroma to a tenth of a percent where a whole
// percent would not read back to the same byte), the picker's Munsell
// fields, and Munsell notation from the renotation data. Every line is
// itself a COLOUR the parser reads back:
//
//   rgb(255,128,0)  #FF8000  hsb(30,100%,100%)  lab(68,45,75)
//   cmyk(0%,62%,100%,0%)  hvc(76,66.7%,58.4%)  Y  1.11 7.17/12.85  3.164YR 6.614/14.797
//
// Conversions need the conversion context of ColourTools.
#pragma once

#include "ColourTools.h"

#include "colour/ColorRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindel {

// The picker's notations (the first eight, "all"), then the CSS forms
// people paste, which have no field in the picker.
enum class Notation { Rgb, Hex, Hsb, Lab, Cmyk, Hvc, HvcMunsell, Munsell, Hsl, Lch, Oklch, Name };

bool IsPickerNotation(Notation notation);

// "rgb", "hex", "hsb", "lab", "cmyk", "hvc", "hvc-munsell", "munsell", "hsl",
// "lch", "oklch", "name", or "all" for the picker's eight in that order;
// nothing for another name.
std::optional<std::vector<Notation>> ParseNotations(std::string_view name);
const char* NotationName(Notation notation);

std::string FormatColour(const ColorRecord& colour, Notation notation);

// What writing a colour of `space` in these notations (and, for HVC
// colours, fitting it to the model) converts through; JSON writes every
// notation. Without a space (a batch, whose lines may be in any) it is
// everything.
ColourNeeds NeedsFor(std::optional<int32_t> space, const std::vector<Notation>& notations,
                     bool json);

// "#FF8000".
std::string HexOf(RgbColor rgb);

// The picker's Munsell fields for an HVC colour, hue, value and chroma:
// "YR  5.00 5.40/8.63" (the picker's model, not the renotation data).
std::string HvcMunsellText(HvcColor hvc);

// Munsell notation of an sRGB colour from the renotation data
// ("2.255YR 4.3/8.094", "N 5.25/"; see munsell/MunsellText.h).
std::string MunsellOfRgb(RgbColor rgb);
// The same appended to out (for batch conversion).
void AppendMunsellOfRgb(std::string& out, RgbColor rgb);
// Both Munsell notations as JSON members, each after a comma: the picker's
// fields of the model colour ("hvcMunsell"), the renotation data's of the
// sRGB colour ("munsell") and whether the data's chroma lines were
// continued to reach it ("munsellExtrapolated").
std::string MunsellJsonMembers(HvcColor model, RgbColor rgb);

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
