/*
 * The colour the host hands to a pick and gets back, in the host's 16-bit
 * encoding, and its text forms on the command line:
 *
 *   --rgb R,G,B      0..255 each              host: value * 257
 *   --hsb H,S,B      H 0..360 degrees, S and B 0..100 percent
 *                                              host: H * 65535 / 360, S and B as fractions of 65535
 *   --cmyk C,M,Y,K   0..100 percent ink       host: inverted, 65535 = no ink
 *   --lab L,a,b      L 0..100, a and b -128..127
 *                                              host: hundredths (L 0..10000, a and b signed)
 *   --hex RRGGBB     sRGB, '#' optional       as --rgb
 *
 * Numbers may have decimals; host values are rounded to the nearest.
 */
#pragma once

#include "brindel/colour_services.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brhost {

struct HostColour {
    int16_t space = BR_SPACE_RGB;
    std::array<uint16_t, 4> components{};
};

// The colour of an option (name without dashes: "rgb", "hsb", "cmyk", "lab",
// "hex") and its value; nothing with the reason in *why.
std::optional<HostColour> parseColourOption(const std::string& option, const std::string& value,
                                            std::string* why);

// The option name of a space ("rgb", ...), "space N" for others.
std::string spaceName(int16_t space);

// The components in the command line's units (3 or 4 numbers).
std::vector<double> userComponents(const HostColour& colour);

// Shortest text for a number at two decimals at most: 0.5, 12, -3.25.
std::string numberText(double v);

// "rgb 255,128,0": the space and its components, as --SPACE takes them.
std::string colourText(const HostColour& colour);

// The colour at the plug-in's 8-bit scales for the colour services, decoded
// as the plug-in decodes it (brindel/colour_codec.h).
std::array<int16_t, 4> toServiceScale(const HostColour& colour);

} // namespace brhost
