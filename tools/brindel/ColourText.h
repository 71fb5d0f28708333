// COLOUR as typed on brindel's command line or read from a batch line:
//
//   #RRGGBB, RRGGBB, #RGB    sRGB in hexadecimal
//   rgb(R,G,B)               0..255 each
//   hsb(H,S%,B%)             hue 0..360 degrees, saturation and brightness 0..100 %
//   lab(L,a,b)               L 0..100, a and b -128..127 (CIE L*a*b*, D50)
//   cmyk(C%,M%,Y%,K%)        ink 0..100 % each
//   hvc(H°,V%,C%)            the picker's HVC model: hue 0..360 degrees, value and chroma 0..100 %
//   5YR 5.2/10.4             Munsell notation, converted from the renotation data to the
//                            nearest 8-bit sRGB colour: hue step 0..10 and family (R YR Y GY
//                            G BG B PB P RP), value 0..10, chroma up to the MacAdam limit;
//                            neutrals "N 5.25/"
//   YR  5.00 5.2/10.4        the picker's Munsell fields (family first): its HVC model,
//                            value 0..10.75, chroma 0..22
//
// Names are case-insensitive; components may be separated by commas or
// blanks; the units (%, °, deg) are optional. Each number is stored as the
// picker's field of that component stores a typed number (decimals are cut
// off where the field keeps whole numbers), so a colour means here what it
// means in the window; hvc() keeps a tenth of a percent, as brindel prints
// it, so its own output reads back to the same bytes.
#pragma once

#include "colour/ColorRecord.h"
#include "munsell/RenotationModel.h"

#include <optional>
#include <string>
#include <string_view>

namespace brindel {

// What reading a Munsell notation found, for the caller to report.
struct MunsellReading {
    bool read = false; // the text was a Munsell notation
    munsell::MunsellColour colour{};
    bool extrapolated = false; // beyond the data's chroma at a neighbouring page or row
    bool inSrgb = true;        // false: converted at the largest chroma sRGB holds there
    munsell::MunsellColour converted{};
};

// The colour at the record's byte scales; nothing, with the reason in
// *error (one line, without the colour itself), when the text is no colour.
// A Munsell notation gives an RGB record; *reading, when given, says more.
std::optional<ColorRecord> ParseColour(std::string_view text, std::string* error,
                                       MunsellReading* reading = nullptr);

} // namespace brindel
