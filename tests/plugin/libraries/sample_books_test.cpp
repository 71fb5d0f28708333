// The sample books as the writer generates them at build time, read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "libraries/QbColorbook.h"

namespace {

std::string BookPath(const char* file) {
    return std::string(BRINDEL_SAMPLE_BOOKS_DIR) + "/" + file;
}

int TotalEntries(QbColorbook& book) {
    int n = 0;
    for (int p = 0; p < book.PageCount(); ++p) n += book.EntryCount(p);
    return n;
}

std::array<int, 4> Components(QbColorbook& book, Book_Index index) {
    Book_Entry e{};
    EXPECT_TRUE(book.GetEntry(index, e));
    return {e.components[0], e.components[1], e.components[2], e.components[3]};
}

} // namespace

// The CSS colours are sRGB by definition: an RGB book holds them exactly
// (a Lab book's bytes turned blue into #0001FE).
TEST(SampleBooks, CssColoursExactlyAsRgb) {
    QbColorbook book;
    ASSERT_TRUE(book.Load(BookPath("Brindel-CSS-Colors.acb").c_str(), false));
    EXPECT_EQ(std::u16string(book.Title()), u"CSS Named Colors");
    EXPECT_EQ(book.ColorSpace(), 0);
    EXPECT_EQ(book.PageCount(), 19);
    EXPECT_EQ(TotalEntries(book), 148);
    // Codes are the hexadecimal sRGB form.
    for (const char* code : {"FFFFFF", "000000", "FF0000", "0000FF", "FF7F50", "663399"}) {
        SCOPED_TRACE(code);
        const long rgb = std::strtol(code, nullptr, 16);
        EXPECT_EQ(Components(book, book.FindByCode(code)),
                  (std::array<int, 4>{int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), 0}));
    }
    char16_t name[kBookTextUnits];
    book.GetDisplayName(book.FindByCode("FF7F50"), name);
    EXPECT_EQ(std::u16string(name), u"CSS coral");
}

TEST(SampleBooks, ProcessTintsAsCmyk) {
    QbColorbook book;
    ASSERT_TRUE(book.Load(BookPath("Brindel-Process-Tints.acb").c_str(), false));
    EXPECT_EQ(book.ColorSpace(), 2);
    EXPECT_EQ(book.PageCount(), 7);
    EXPECT_EQ(book.PageKeyOffset(), 9);
    for (int p = 0; p < 7; ++p) EXPECT_EQ(book.EntryCount(p), 10);
    // Components are stored inverted: full magenta and yellow make red 100 %.
    EXPECT_EQ(Components(book, book.FindByCode("MY-100")), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(Components(book, book.FindByCode("C-050")), (std::array<int, 4>{127, 255, 255, 255}));
}

TEST(SampleBooks, HvcAtlasPagedByHue) {
    QbColorbook book;
    ASSERT_TRUE(book.Load(BookPath("Brindel-HVC-Atlas.acb").c_str(), false));
    EXPECT_EQ(book.ColorSpace(), 3);
    ASSERT_EQ(book.PageCount(), 40);
    EXPECT_EQ(book.PageKeyOffset(), 4);
    for (int p = 0; p < 40; ++p) {
        SCOPED_TRACE(p);
        ASSERT_GE(book.EntryCount(p), 8) << "most value rows hold some chroma";
        ASSERT_LE(book.EntryCount(p), 10);
        // Rows run from dark to light.
        for (int e = 1; e < book.EntryCount(p); ++e)
            EXPECT_LT(Components(book, MakeBookIndex(p, e - 1))[0],
                      Components(book, MakeBookIndex(p, e))[0]);
    }
}

// The large book: paging, the slider and typing codes meet a realistic size.
TEST(SampleBooks, HvcSwatchesLargeAndCoded) {
    QbColorbook book;
    ASSERT_TRUE(book.Load(BookPath("Brindel-HVC-Swatches.acb").c_str(), false));
    EXPECT_EQ(std::u16string(book.Title()), u"Brindel HVC Swatches");
    EXPECT_EQ(book.ColorSpace(), 3);
    EXPECT_GE(TotalEntries(book), 2000);
    EXPECT_GE(book.PageCount(), 350);
    EXPECT_EQ(book.PageKeyOffset(), 5);
    // Codes are hue page, value row and chroma step: each one found where
    // the page order puts it, weakest chroma first.
    const Book_Index first = book.FindByCode("1001");
    ASSERT_NE(BookIndexEntry(first), -1);
    EXPECT_EQ(book.FindByCode("100"), first);
    Book_Entry weak{}, strong{};
    ASSERT_TRUE(book.GetEntry(book.FindByCode("0551"), weak));
    ASSERT_TRUE(book.GetEntry(book.FindByCode("0556"), strong));
    EXPECT_EQ(book.FindByCode("0556"), MakeBookIndex(BookIndexPage(book.FindByCode("0551")), 5));
    // Stronger chroma moves away from the grey axis (a, b of 128).
    const auto chroma = [](const Book_Entry& e) {
        return (e.components[1] - 128) * (e.components[1] - 128) +
               (e.components[2] - 128) * (e.components[2] - 128);
    };
    EXPECT_LT(chroma(weak), chroma(strong));
}
