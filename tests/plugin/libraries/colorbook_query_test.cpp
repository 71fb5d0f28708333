/*
 * Checks the queries on a loaded QbColorbook. The fixture loads an 8-colour Lab book in pages of
 * 3, 3 and 2. The tests then cover entry lookup out of range, display names, code search,
 * nearest-colour search, entry colours, the selection and current page, and the packing of page
 * and entry into one Book_Index.
 */
#include <gtest/gtest.h>

#include <array>

#include "Support/SException.h"
#include "book_fixtures.h"
#include "libraries/QbColorbook.h"

using fixtures::Text;

namespace {

class ColorbookQuery : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixtures::Load(book, fixtures::Bytes(fixtures::LabBook(8))));
    }
    QbColorbook book; // pages of 3, 3 and 2 entries
};

} // namespace

TEST_F(ColorbookQuery, EntriesOutsideTheBookAreNone) {
    Book_Entry e{};
    EXPECT_TRUE(book.GetEntry(MakeBookIndex(2, 1), e));
    // Page 2 holds only 2 entries, so (2,2) is outside the book.
    for (Book_Index index : {MakeBookIndex(2, 2), MakeBookIndex(3, 0), MakeBookIndex(-1, 0),
                             MakeBookIndex(0, -1), kNoBookEntry}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(book.GetEntry(index, e));
        char16_t name[kBookTextUnits] = {u'x', 0};
        // The name starts as "x" to prove that a failed lookup writes an empty string rather than
        // leaving the buffer untouched.
        book.GetDisplayName(index, name);
        EXPECT_EQ(name[0], 0);
    }
    // An out-of-range page throws, rather than counting as 0 entries.
    EXPECT_THROW(book.EntryCount(3), SRuntimeError);
    EXPECT_THROW(book.EntryCount(-1), SRuntimeError);
}

TEST_F(ColorbookQuery, DisplayNameJoinsPrefixNameAndPostfix) {
    char16_t name[kBookTextUnits];
    book.GetDisplayName(MakeBookIndex(1, 2), name);
    EXPECT_EQ(Text(name), u"Pre C5 Post");
}

TEST_F(ColorbookQuery, FindByCodeReturnsTheFirstMatchInPageOrder) {
    // "K" matches at the start of K0, and "7 " matches inside "K7    ". Matches in either place
    // count, and the first in page order wins.
    EXPECT_EQ(book.FindByCode("K5"), MakeBookIndex(1, 2));
    EXPECT_EQ(book.FindByCode("K"), MakeBookIndex(0, 0));
    EXPECT_EQ(book.FindByCode("7 "), MakeBookIndex(2, 1));
    EXPECT_EQ(book.FindByCode("k5"), kNoBookEntry); // case-sensitive
    EXPECT_EQ(book.FindByCode("K9"), kNoBookEntry);
    EXPECT_EQ(book.FindByCode(nullptr), kNoBookEntry);
}

TEST_F(ColorbookQuery, FindNearestPicksTheClosestAndTiesToTheEarliest) {
    // Entry i holds Lab (i, 128 + i, 128 - i, 0); Lab records need no host to compare.
    EXPECT_EQ(book.FindNearest(ColorRecord(kLabSpace, 4, 132, 124)), MakeBookIndex(1, 1));
    // The highest entry, 7 at (7,135,121), lies nearest, and it is page 2, entry 1.
    EXPECT_EQ(book.FindNearest(ColorRecord(kLabSpace, 100, 200, 50)), MakeBookIndex(2, 1));
    // A book of one colour repeated: every entry is as near, the first wins.
    acb::Book same = fixtures::LabBook(7);
    for (auto& c : same.colors) c.components = {50, 60, 70, 0};
    QbColorbook repeated;
    ASSERT_TRUE(fixtures::Load(repeated, fixtures::Bytes(same)));
    EXPECT_EQ(repeated.FindNearest(ColorRecord(kLabSpace, 10, 10, 10)), MakeBookIndex(0, 0));
    QbColorbook empty;
    EXPECT_EQ(empty.FindNearest(ColorRecord(kLabSpace, 0, 0, 0)), kNoBookEntry);
}

TEST_F(ColorbookQuery, EntryColoursAreRecordsOfTheBookSpace) {
    ColorRecord colour(kRGBSpace, 1, 2, 3);
    colour.SetWebOnly(true);
    ASSERT_TRUE(book.GetEntryColor(MakeBookIndex(1, 1), colour));
    // The colour takes entry 4's Lab value but keeps its own web-only flag. A failed lookup leaves
    // it unchanged.
    EXPECT_TRUE(SameColor(colour, ColorRecord(kLabSpace, 4, 132, 124, 0), false));
    EXPECT_TRUE(colour.WebOnly()) << "the flag belongs to the holder";
    EXPECT_FALSE(book.GetEntryColor(MakeBookIndex(5, 0), colour));
    EXPECT_TRUE(SameColor(colour, ColorRecord(kLabSpace, 4, 132, 124, 0), false));
}

TEST_F(ColorbookQuery, SelectionMovesTheCurrentPageButNotTheOtherWayRound) {
    // A fresh book selects no entry (entry -1) on page 0.
    EXPECT_EQ(book.Selection(), MakeBookIndex(0, -1));
    EXPECT_EQ(book.CurrentPage(), 0);
    book.SetSelection(MakeBookIndex(2, 1));
    EXPECT_EQ(book.Selection(), MakeBookIndex(2, 1));
    EXPECT_EQ(book.CurrentPage(), 2);
    book.SetCurrentPage(1);
    EXPECT_EQ(book.CurrentPage(), 1);
    EXPECT_EQ(book.Selection(), MakeBookIndex(2, 1));
}

TEST(BookIndex, PacksPageHighAndEntryLow) {
    // The page goes in the high 16 bits and the entry in the low 16. An entry of -1 reads back as
    // -1, and (-1,-1) is all ones.
    EXPECT_EQ(MakeBookIndex(2, 5), 0x00020005);
    EXPECT_EQ(MakeBookIndex(-1, -1), kNoBookEntry);
    EXPECT_EQ(BookIndexPage(MakeBookIndex(300, -1)), 300);
    EXPECT_EQ(BookIndexEntry(MakeBookIndex(300, -1)), -1);
    EXPECT_EQ(BookIndexPage(kNoBookEntry), -1);
}
