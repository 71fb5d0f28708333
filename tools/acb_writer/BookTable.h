#pragma once
// Reads a book described as a text table, one field per line, tab-separated:
//   book <key> | title | prefix | postfix | description <text>
//   identifier <n> | type rgb|cmyk|lab | page-size <n> | page-key <n>
//   srgb <name> <code> <RRGGBB>      an sRGB colour, converted to the book's type
//   cmyk <name> <code> <c> <m> <y> <k>   ink percentages 0..100 (CMYK books)
//   lab <name> <code> <L> <a> <b>    CIE Lab D50 (Lab books)
//   blank                            a placeholder
// Lines starting with "#" and empty lines are ignored. A code of "-" takes
// the colour's hexadecimal sRGB form (srgb lines) or is left blank.

#include <string>

#include "AcbWriter.h"

namespace acb {

// Fills book from the table text; on failure returns false with a message
// naming the line.
bool ParseBookTable(const std::string& text, Book& book, std::string& error);

} // namespace acb
