// COLOUR as typed on brindel's command line or read from a batch line:
//
//   #RRGGBB, RRGGBB, #RGB    sRGB in hexadecimal
//   rgb(R,G,B)               0..255 each
//   hsb(H,S%,B%)             hue 0..360 degrees, saturation and brightness 0..100 %
//   lab(L,a,b)               L 0..100, a and b -128..127 (CIE L*a*b*, D50)
//   cmyk(C%,M%,Y%,K%)        ink 0..100 % each
//   hvc(H°,V%,C%)            the picker's HVC model: hue 0..360 degrees, value and chroma 0..100 %
//   5YR 5.2/10.4             Munsell notation: hue step 0..10 and family (R YR Y GY G BG B PB P
//                            RP), value 0..10.75, chroma 0..22; the picker's form
//                            "YR  5.00 5.2/10.4" and neutrals "N 5/" work too
//
// Names are case-insensitive; components may be separated by commas or
// blanks; the units (%, °, deg) are optional; an rgb() component may be a
// percentage (100% is 255), as in CSS. The numbers of rgb, hsb, lab and
// cmyk are kept as typed, decimals and all; the HVC model holds bytes, so
// hvc() and Munsell notation are stored as the picker's fields store a
// typed number. What convert prints after a CMYK colour (its gamut
// verdict), a byte-order mark before the colour and a CR after it are
// passed over.
#pragma once

#include "colour/ColorRecord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brindel {

// Numbers as typed, in the units of their space: kRGBSpace 0..255 (a
// percentage already scaled), kHSBSpace degrees and percent, kLabSpace
// L* a* b*, kCMYKSpace percent of ink.
struct TypedNumbers {
    int32_t space;
    std::array<double, 4> v;
};

struct TypedColour {
    ColorRecord record; // at the record's byte scales, each number at its nearest byte
    std::optional<TypedNumbers> numbers; // nothing for hvc() and Munsell notation
};

// The colour; nothing, with the reason in *error (one line, without the
// colour itself), when the text is no colour.
std::optional<TypedColour> ParseTypedColour(std::string_view text, std::string* error);

// The same at the record's byte scales only.
std::optional<ColorRecord> ParseColour(std::string_view text, std::string* error);

} // namespace brindel
