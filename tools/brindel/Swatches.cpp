/*
 * Builds SwatchLists from a generated palette or from a colour book. A palette entry passes
 * through ColorRecord to RGB and is named by the Munsell notation of that RGB. A book is walked
 * page by page, skipping any entry whose entry data or colour cannot be read, and its columns
 * become the longest page's entry count.
 */
#include "Swatches.h"

#include "ColourForms.h"
#include "TextEncoding.h"
#include "libraries/QbColorbook.h"

#include <algorithm>

namespace brindel {

SwatchList SwatchesOfPalette(const std::string& title, const std::vector<HvcColor>& palette) {
    SwatchList list;
    list.title = title;
    list.swatches.reserve(palette.size());
    for (HvcColor entry : palette)
        list.swatches.push_back(
            {MunsellOfRgb(ColorRecord(entry).AsRgbColor()), ColorRecord(entry).AsRgbColor()});
    return list;
}

SwatchList SwatchesOfBook(QbColorbook& book) {
    SwatchList list;
    list.title = Utf16ToUtf8(book.Title());
    // Starts at 1 so that an empty book still gives a positive column count; skipped entries still
    // count toward a page's width.
    int32_t widest = 1;
    for (int32_t page = 0; page < book.PageCount(); ++page) {
        const int32_t count = book.EntryCount(page);
        widest = std::max(widest, count);
        for (int32_t entry = 0; entry < count; ++entry) {
            const Book_Index index = MakeBookIndex(page, entry);
            Book_Entry e;
            ColorRecord colour;
            if (!book.GetEntry(index, e) || !book.GetEntryColor(index, colour)) continue;
            char16_t name[kBookTextUnits];
            book.GetDisplayName(index, name);
            // Only CMYK and Lab records are kept natively; other books carry just the sRGB colour.
            const bool keep = colour.Space() == kCMYKSpace || colour.Space() == kLabSpace;
            list.swatches.push_back({Utf16ToUtf8(name), colour.AsRgbColor(),
                                     keep ? std::optional<ColorRecord>(colour) : std::nullopt});
        }
    }
    list.columns = widest;
    return list;
}

} // namespace brindel
