// How a colour book and its entries are printed by `brindel books` and
// `brindel book`.
#pragma once

#include "libraries/QbColorbook.h"

#include <string>

namespace brindel {

struct BookSummary {
    std::string title;
    int32_t colours = 0;
    int32_t pages = 0;
    const char* space = "";
};

BookSummary SummaryOf(QbColorbook& book);

// "  BP 001  #00A0E9  cmyk(100%,0%,0%,0%)  Brindel Process Cyan": the code,
// the sRGB value, the colour in the book's space as the picker's readout
// shows it, and the display name.
std::string EntryLine(QbColorbook& book, Book_Index index);

} // namespace brindel
