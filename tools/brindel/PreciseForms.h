// A typed colour's notations without rounding on the way: the numbers are
// converted as doubles through the host's LittleCMS transforms (the same
// profiles and intent as the picker's colour services) and printed with as
// many decimals as reading the text back needs to give the same 8-bit sRGB
// colour, or with a fixed number of decimals. The notation the colour was
// typed in shows its numbers as typed. HVC and Munsell notation come from
// the model, which works on the 8-bit colour.
//
//   #06CCE6  ->  lab(75.31,-32.1,-23.68)  ->  #06CCE6
#pragma once

#include "ColourForms.h"
#include "ColourText.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hostapp/colour/component_scales.h"

namespace brhost {
class ColourEngine;
}

namespace brindel {

// Decimals of the printed numbers: kAsNeeded, or a fixed 0..kMostDecimals.
inline constexpr int kAsNeeded = -1;
inline constexpr int kMostDecimals = 10;

class PreciseForms {
public:
    // Without the colour services (a request that needs none of them) only
    // the sRGB forms and the arithmetic on them are printed.
    explicit PreciseForms(const brhost::ColourEngine* engine, int decimals = kAsNeeded)
        : fEngine(engine), fDecimals(decimals) {}

    // The notation's line (for cmyk without its gamut verdict).
    std::string Format(const TypedColour& colour, Notation notation) const;
    // The 8-bit sRGB colour, as the hex notation shows it.
    RgbColor Rgb8(const TypedColour& colour) const;
    // The colour unrounded: sRGB 0..1 (beyond for colours outside it), and
    // CIE L*a*b* D50.
    brhost::Rgb Srgb(const TypedColour& colour) const;
    brhost::Lab Lab(const TypedColour& colour) const;
    // The record the HVC model and Munsell notation start from.
    ColorRecord ModelRecord(const TypedColour& colour) const;
    CmykGamut CmykGamutOf(const TypedColour& colour) const;
    // One JSON object with every notation and the CMYK verdict.
    std::string Json(const TypedColour& colour) const;

private:
    TypedNumbers NumbersOf(const TypedColour& colour) const;
    TypedNumbers In(const TypedNumbers& n, int32_t space) const;
    brhost::Lab MemoLab(const TypedNumbers& n) const;
    // The ink printing the colour, and the Lab that ink prints.
    struct Printed {
        brhost::Ink ink;
        brhost::Lab lab;
    };
    const Printed& MemoPrinted(const TypedNumbers& n) const;
    RgbColor Rgb8Of(const TypedNumbers& n) const;
    // The numbers as text, one string each (no unit).
    std::array<std::string, 4> Texts(const TypedColour& colour, int32_t space) const;
    std::array<std::string, 4> UnwrappedTexts(const TypedColour& colour, int32_t space) const;
    std::string AlphaText(const TypedColour& colour) const;
    // "sienna  (delta E 2000 0.00)": the nearest CSS named colour.
    std::string NearestName(const TypedColour& colour) const;

    const brhost::ColourEngine* fEngine;
    int fDecimals;
    mutable std::vector<brhost::Lab> fNamedLabs; // the CSS named colours, made when first asked
    mutable std::optional<std::pair<TypedNumbers, brhost::Lab>> fLabMemo; // the last colour's
    mutable std::optional<std::pair<brhost::Lab, Printed>> fPrintedMemo;  // of the last Lab
};

} // namespace brindel
