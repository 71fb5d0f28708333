// Colour spaces and components as typed on the command line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brhost::app {

// "rgb", "hsb", "cmyk" or "lab" (any case) to the colour-services code.
std::optional<int16_t> parseSpace(std::string_view name);
const char* spaceName(int16_t space);

// Three comma-separated integers (four for CMYK) within the space's 8-bit
// scales: RGB 0..255; HSB hue 0..359, S and B 0..255; CMYK 0..255 stored
// inverted (255 = no ink); Lab L 0..255, a and b 0..255 with 128 as zero.
// On failure, error says what is wrong.
std::optional<std::array<int16_t, 4>> parseComponents(std::string_view text, int16_t space,
                                                      std::string* error);

} // namespace brhost::app
