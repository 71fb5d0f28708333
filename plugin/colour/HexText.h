// The six-digit hexadecimal text of a colour (the "#" field): red, green,
// blue, two upper-case digits each.
#pragma once

#include "colour/PackedColor.h"

#include <optional>
#include <string>
#include <string_view>

class ColorRecord;

// "00FF7F" for red 0, green 255, blue 127. Components are held to 0..255.
std::string HexText(int32_t red, int32_t green, int32_t blue);
// The text of a record's RGB form (snapped when the record is web-only).
std::string HexText(const ColorRecord& color);

// The colour of typed text: at most the first six characters are read as
// one hexadecimal number (text that is none reads as 0); short input is
// right-aligned, so "FF" is blue 255. Nothing when the number does not fit
// in 24 bits (a negative number).
std::optional<RgbColor> ReadHexText(std::string_view text);
