// The formats a palette or a book is written in, chosen by the output's
// extension (or --format for standard output):
//
//   .aco   colour swatches: version 1, every colour as 16-bit RGB (as the
//          picker saves) or as the book's CMYK or Lab, then the same colours
//          again as version 2 with names
//   .gpl   GIMP, Inkscape, Krita and Scribus palette: name, columns, one
//          "R G B<TAB>name" line a colour
//   .ase   swatch exchange: one group named after the list, RGB (or the
//          book's CMYK or Lab) entries as 32-bit floats with names
//   .css   custom properties on :root, the name in a comment
//   .json  {"name", "colours": [{"name", "hex", "rgb"}]}
//   .png   a swatch sheet labelled with the names
//   lines  (standard output) "#RRGGBB  name", one colour a line
#pragma once

#include "Swatches.h"

#include <optional>
#include <string>
#include <string_view>

namespace brindel {

enum class ExportFormat { Lines, Aco, Gpl, Ase, Css, Json, Png };

// "lines", "aco", "gpl", "ase", "css", "json", "png".
std::optional<ExportFormat> FormatOfName(std::string_view name);
// By extension, any case; nothing for another extension.
std::optional<ExportFormat> FormatOfPath(std::string_view path);

std::string EncodeLines(const SwatchList& list);
std::string EncodeAco(const SwatchList& list);
std::string EncodeGpl(const SwatchList& list);
std::string EncodeAse(const SwatchList& list);
std::string EncodeCss(const SwatchList& list);
std::string EncodeJson(const SwatchList& list);

// The list in the format. False, with a one-line reason, only when the
// picture module is missing or fails (PNG).
bool EncodeSwatches(const SwatchList& list, ExportFormat format, std::string* bytes,
                    std::string* error);

} // namespace brindel
