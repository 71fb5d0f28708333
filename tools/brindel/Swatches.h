// A named list of named colours: what every export format writes, made
// from a generated palette or from a colour book.
#pragma once

#include "colour/ColorRecord.h"
#include "colour/PackedColor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QbColorbook;

namespace brindel {

struct Swatch {
    std::string name; // UTF-8
    RgbColor rgb;     // sRGB, what every format stores
    // A book's CMYK or Lab colour as the book holds it (the record's byte
    // scales), for the formats that can keep it (.aco, .ase).
    std::optional<ColorRecord> native = std::nullopt;
};

struct SwatchList {
    std::string title; // UTF-8
    int32_t columns = 16;
    std::vector<Swatch> swatches;
};

// Palette entries in their order, named by Munsell notation; each colour is
// the entry's RGB as the picker draws and saves it (through the HVC model).
SwatchList SwatchesOfPalette(const std::string& title, const std::vector<HvcColor>& palette);

// Every entry of a fully loaded book, pages in order, named by its display
// name (prefix, name, postfix), the colour converted to sRGB and, for a CMYK
// or Lab book, kept as the book holds it; columns are the book's page size.
SwatchList SwatchesOfBook(QbColorbook& book);

} // namespace brindel
