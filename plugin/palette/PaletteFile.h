#pragma once
// Colour swatch files (.aco), version 1, every colour as 16-bit RGB.
// All numbers unsigned 16-bit big-endian:
//   version 1, count (the palette length modulo 65536),
//   then one 10-byte record per entry, in palette order:
//   colour space 0 (RGB), red, green, blue (8-bit value * 257), 0.
// Nothing follows the last record. An entry's RGB is what a colour record
// of the HVC space converts to with the model of handle space (white outside
// its gamut, black when the handle names no model).

#include <cstdint>
#include <span>

#include "colour/PackedColor.h"

constexpr int32_t kPaletteFileOk = 0;
constexpr int32_t kPaletteFileCannotOpen = -23;
constexpr int32_t kPaletteFileWriteFailed = -20;

// Writes the palette to exactly the path given (a null path writes nothing
// and answers 0). A failed write leaves what was written, closed, and
// answers -20; that includes data the system could not flush at close.
int32_t WritePaletteFile(const char* path, std::span<const HvcColor> palette, int32_t space);
