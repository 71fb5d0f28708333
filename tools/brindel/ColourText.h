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
// blanks; the units (%, °, deg) are optional. Each number is stored as the
// picker's field of that component stores a typed number (decimals are cut
// off where the field keeps whole numbers), so a colour means here what it
// means in the window.
#pragma once

#include "colour/ColorRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace brindel {

// The colour at the record's byte scales; nothing, with the reason in
// *error (one line, without the colour itself), when the text is no colour.
std::optional<ColorRecord> ParseColour(std::string_view text, std::string* error);

} // namespace brindel
