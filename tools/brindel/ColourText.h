// COLOUR as typed on brindel's command line or read from a batch line:
//
//   #RRGGBB, RRGGBB, #RGB    sRGB in hexadecimal; #RGBA and #RRGGBBAA with alpha
//   NAME                     a CSS named colour, in any case
//   rgb(R,G,B)               0..255 each, or percent of 255; rgba() and "/ A" add alpha
//   hsb(H,S%,B%)             hue 0..360 degrees, saturation and brightness 0..100 %
//   hsl(H,S%,L%), hwb(...)   CSS: hue, saturation and lightness, or whiteness and blackness
//   lab(L,a,b)               L 0..100, a and b -128..127 (CIE L*a*b*, D50)
//   lch(L,C,H)               CIE LCh D50
//   oklab(L,a,b), oklch(...) CSS Oklab (L 0..1) and its polar form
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
// blanks; the units (%, °, deg) are optional. The CSS forms take an alpha
// (0..1 or percent) after "/" or as one more component, and a percentage
// where CSS gives one a meaning (rgb's of 255, Oklab's of 0.4, lch chroma's
// of 150). The numbers of everything but hvc() and Munsell notation are
// kept as typed, decimals and all; the HVC model holds bytes, so hvc() and
// the picker's Munsell form are stored as the picker's fields store a typed
// number, and Munsell notation gives its nearest 8-bit sRGB. What convert
// prints after a colour (a CMYK gamut verdict, a name's difference), a
// byte-order mark before the colour and a CR after it are passed over.
#pragma once

#include "CssColourMath.h"
#include "colour/ColorRecord.h"
#include "munsell/RenotationModel.h"

#include <array>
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

// The CSS forms beyond the record's spaces.
enum CssForm : int32_t {
    kHslForm = 100, // hue in degrees, saturation and lightness in percent
    kHwbForm,       // hue in degrees, whiteness and blackness in percent
    kLchForm,       // CIE LCh D50: L* 0..100, chroma, hue in degrees
    kOklabForm,     // L 0..1, a, b
    kOklchForm,     // L 0..1, chroma, hue in degrees
};

// Numbers as typed, in the units of their space: kRGBSpace 0..255 (a
// percentage already scaled), kHSBSpace degrees and percent, kLabSpace
// L* a* b*, kCMYKSpace percent of ink, or one of the CSS forms.
struct TypedNumbers {
    int32_t space;
    std::array<double, 4> v;
};

struct TypedColour {
    ColorRecord record; // at the record's byte scales, each number at its nearest byte
    std::optional<TypedNumbers> numbers; // nothing for hvc() and Munsell notation
    std::optional<double> alpha;         // 0..1, when the colour gave one
};

// The sRGB of the CSS forms that are arithmetic on it (hsl, hwb, oklab,
// oklch); nothing for the others.
std::optional<Srgb> PlainSrgbOf(const TypedNumbers& numbers);
// lch() as lab().
TypedNumbers LabOfLch(const TypedNumbers& lch);

// What --to name prints between the name and its difference: "  (delta E 2000 ".
inline constexpr std::string_view kNameNoteStart = "  (delta E 2000 ";

// The colour; nothing, with the reason in *error (one line, without the
// colour itself), when the text is no colour.
// A Munsell notation gives an RGB record; *reading, when given, says more.
std::optional<TypedColour> ParseTypedColour(std::string_view text, std::string* error,
                                            MunsellReading* reading = nullptr);

// The same at the record's byte scales only.
std::optional<ColorRecord> ParseColour(std::string_view text, std::string* error,
                                       MunsellReading* reading = nullptr);

} // namespace brindel
