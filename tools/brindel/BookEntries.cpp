/*
 * Turns a loaded colour book into printed text: a summary with its UTF-8 title, page count,
 * colours summed over every page and space name, and one entry line built from the trimmed code,
 * the hex sRGB value, the colour in the book's own space and the display name.
 */
#include "BookEntries.h"

#include "ColourForms.h"
#include "TextEncoding.h"

namespace brindel {

BookSummary SummaryOf(QbColorbook& book) {
    BookSummary summary;
    summary.title = Utf16ToUtf8(book.Title());
    summary.pages = book.PageCount();
    for (int32_t page = 0; page < summary.pages; ++page) summary.colours += book.EntryCount(page);
    summary.space = book.ColorSpace() == kCMYKSpace  ? "CMYK"
                    : book.ColorSpace() == kLabSpace ? "Lab"
                                                     : "RGB";
    return summary;
}

std::string EntryLine(QbColorbook& book, Book_Index index) {
    Book_Entry entry;
    ColorRecord colour;
    // A failed read of the entry or of its colour gives an empty string.
    if (!book.GetEntry(index, entry) || !book.GetEntryColor(index, colour)) return {};
    char16_t name[kBookTextUnits];
    book.GetDisplayName(index, name);
    std::string code = entry.code;
    while (!code.empty() && code.back() == ' ') code.pop_back();
    const Notation native = colour.Space() == kCMYKSpace  ? Notation::Cmyk
                            : colour.Space() == kLabSpace ? Notation::Lab
                                                          : Notation::Rgb;
    return code + "  " + FormatColour(colour, Notation::Hex) + "  " + FormatColour(colour, native) +
           "  " + Utf16ToUtf8(name);
}

} // namespace brindel
