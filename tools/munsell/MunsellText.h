// Munsell notation as text: "2.261YR 4.302/8.091", neutrals "N 5.25/".
//
// Printed: hue step, value and chroma to three decimals, trailing zeros
// dropped (a step of 0 is written as 10 of the family before: 10R, not
// 0YR). Three decimals are what reading the text back needs to give the
// same 8-bit sRGB colour: with two, a hundredth of a hue step or value
// moves about one colour in a hundred by a level. A chroma that rounds to
// 0 is printed as a neutral.
//
// Read: a hue step 0..10 and a family (R YR Y GY G BG B PB P RP, any case,
// a blank between them allowed), blanks, value 0..10, "/", chroma 0 and up;
// or "N", the value and "/" (a chroma of 0 may follow). Limits of the real
// colours are the caller's to check (ColourOf).
#pragma once

#include "munsell/RenotationModel.h"

#include <optional>
#include <string>
#include <string_view>

namespace munsell {

void AppendNotation(std::string& out, const MunsellColour& colour);
std::string NotationText(const MunsellColour& colour);

// Nothing, with a one-line reason in *error, when the text is no notation.
std::optional<MunsellColour> ParseNotation(std::string_view text, std::string* error);

// "5YR" for hue number 15 (three decimals at most).
std::string HueText(double hue);

} // namespace munsell
