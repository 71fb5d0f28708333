// Munsell hue notation of the HVC hue: ten families of ten hue steps around
// the circle, written as the family, two spaces and the step with two
// decimals ("R  8.89" for 32 degrees).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The family strings, index 0..9; each ends in one space.
inline constexpr const char* kMunsellFamilies[10] = {"R ",  "YR ", "Y ",  "GY ", "G ",
                                                     "BG ", "B ",  "PB ", "P ",  "RP "};

// The text of a hue in degrees (0..359); nothing when the degrees lie
// outside the circle, in which case a field keeps its text.
std::optional<std::string> MunsellHueText(int32_t degrees);

// Degrees (0..359) of a typed Munsell hue. The family is the text up to and
// including the first space, matched exactly (case included; no match counts
// as "R "); the step is read from two characters after that space, so the
// second space of the shown form is skipped. No space at all gives 0.
int32_t MunsellHueTextToDegrees(std::string_view text);
