/*
 * Checks how QbColorbook reads colour books made by the fixtures. Each test builds an acb::Book,
 * alters some fields and serialises it with Bytes. It then loads the bytes through fixtures::Load,
 * where a third argument of true reads only the header. A full load splits the colours into pages,
 * resolves keyed names and cuts long texts. Malformed strings, unknown colour types, pages made
 * only of placeholders and missing files all make the load return false.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "book_fixtures.h"
#include "libraries/QbColorbook.h"

using fixtures::Bytes;
using fixtures::LabBook;
using fixtures::Text;

namespace {

// On a failed GetEntry the failure is recorded with its page and entry, but the zeroed entry is
// still returned, so the calling test goes on comparing empty fields.
Book_Entry EntryAt(QbColorbook& book, int page, int entry) {
    Book_Entry e{};
    EXPECT_TRUE(book.GetEntry(MakeBookIndex(page, entry), e)) << page << "/" << entry;
    return e;
}

} // namespace

TEST(ColorbookLoad, HeaderOnlyKeepsTheHeaderAndNoPages) {
    acb::Book source = LabBook(5);
    source.pageKeyOffset = 2;
    QbColorbook book;
    // A header-only load builds no pages, although the book holds five colours.
    ASSERT_TRUE(fixtures::Load(book, Bytes(source), true));
    EXPECT_EQ(Text(book.Title()), u"Test Book");
    EXPECT_EQ(Text(book.Prefix()), u"Pre ");
    EXPECT_EQ(Text(book.Postfix()), u" Post");
    EXPECT_EQ(book.ColorSpace(), 3);
    EXPECT_EQ(book.PageKeyOffset(), 2);
    EXPECT_EQ(book.PageCount(), 0);
}

TEST(ColorbookLoad, ThousandColoursInPagesOfSeven) {
    QbColorbook book;
    ASSERT_TRUE(fixtures::Load(book, Bytes(LabBook(1000, 7))));
    // 1000 colours in pages of 7 give 142 full pages holding 994 colours, and a 143rd page holding
    // the last 6. So colour 999 is page 142, entry 5.
    ASSERT_EQ(book.PageCount(), 143);
    EXPECT_EQ(book.EntryCount(0), 7);
    EXPECT_EQ(book.EntryCount(142), 6);
    const Book_Entry last = EntryAt(book, 142, 5);
    EXPECT_EQ(Text(last.name), u"C999");
    EXPECT_STREQ(last.code, "K999  ");
    EXPECT_EQ(last.space, 3);
    // Codes are padded with spaces to six characters, and component 0 holds the low byte of the
    // colour index: 999 & 0xFF = 231.
    EXPECT_EQ(last.components[0], 999 & 0xFF);
    EXPECT_EQ(last.components[3], 0);
}

TEST(ColorbookLoad, AFullLoadReplacesThePagesReadBefore) {
    QbColorbook book;
    ASSERT_TRUE(fixtures::Load(book, Bytes(LabBook(9))));
    // Nine colours in the default pages of 3 make 3 pages. The second load leaves 1 page, not 4,
    // so a full load discards the pages it read before.
    ASSERT_EQ(book.PageCount(), 3);
    ASSERT_TRUE(fixtures::Load(book, Bytes(LabBook(2))));
    EXPECT_EQ(book.PageCount(), 1);
}

TEST(ColorbookLoad, EachColourTypeGivesItsSpaceAndComponents) {
    struct Case {
        uint16_t type;
        int32_t space;
        std::array<int16_t, 4> components;
    };
    // Every colour gets four components, which shows how many each type reads. CMYK keeps all
    // four, while Lab and RGB keep three and zero the fourth.
    const std::array<Case, 3> cases = {{
        {acb::kCmyk, 2, {10, 20, 30, 40}},
        {acb::kLab, 3, {10, 20, 30, 0}},
        // RGB books read as RGB rather than misreading the rest of the file.
        {acb::kRgb, 0, {10, 20, 30, 0}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        acb::Book source = LabBook(4);
        source.colorType = c.type;
        for (auto& colour : source.colors) colour.components = {10, 20, 30, 40};
        QbColorbook book;
        ASSERT_TRUE(fixtures::Load(book, Bytes(source)));
        EXPECT_EQ(book.ColorSpace(), c.space);
        ASSERT_EQ(book.PageCount(), 2);
        // With 4 colours in pages of 3, page 1 entry 0 is colour 3. Reading its name as C3 proves
        // that each earlier record was stepped over at its type's size.
        const Book_Entry e = EntryAt(book, 1, 0);
        EXPECT_EQ(Text(e.name), u"C3") << "records were sized wrongly";
        EXPECT_EQ(e.space, c.space);
        EXPECT_EQ((std::array<int16_t, 4>{e.components[0], e.components[1], e.components[2],
                                          e.components[3]}),
                  c.components);
    }
}

TEST(ColorbookLoad, UnknownColourTypesAreRefused) {
    for (uint16_t type : {1, 3, 5, 8, 0xFFFF}) {
        SCOPED_TRACE(type);
        acb::Book source = LabBook(3);
        source.colorType = type;
        QbColorbook book;
        EXPECT_FALSE(fixtures::Load(book, Bytes(source), true));
        EXPECT_FALSE(fixtures::Load(book, Bytes(source)));
    }
}

TEST(ColorbookLoad, KeyedValuesReplaceTheFirstRegisteredAndCopyrightMarks) {
    acb::Book source = LabBook(1);
    source.title = acb::KeyedString("b", "title", u"A^Rb^Cc^R");
    source.prefix = u"$$$/a=b/c/prefix=y"; // an "=" before the last "/" is part of the path
    QbColorbook book;
    ASSERT_TRUE(fixtures::Load(book, Bytes(source), true));
    EXPECT_EQ(Text(book.Title()), u"A\u00AEb\u00A9c^R");
    EXPECT_EQ(Text(book.Prefix()), u"y");
}

TEST(ColorbookLoad, KeyedValuesAreCutBeforeTheMarksAreReplaced) {
    // Both cases imply a cut at 63 units. In the first, "^R" plus 61 units are kept and then
    // shrink to 62 units. In the second, the cut lands between the caret and its R.
    const std::u16string filler(61, u'x');
    struct Case {
        const char* label;
        std::u16string value;
        std::u16string title;
    };
    const std::array cases = {
        // The sign takes one unit less than its mark, but the cut came first.
        Case{"mark first", u"^R" + filler + u"yz", u"\u00AE" + filler},
        // A mark split by the cut stays a caret.
        Case{"mark at the cut", u"a" + filler + u"^R", u"a" + filler + u"^"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        acb::Book source = LabBook(1);
        source.title = acb::KeyedString("b", "title", c.value);
        QbColorbook book;
        ASSERT_TRUE(fixtures::Load(book, Bytes(source), true));
        EXPECT_EQ(Text(book.Title()), c.title);
    }
}

TEST(ColorbookLoad, MalformedKeyedStringsFailTheBook) {
    const std::array<std::u16string, 6> descriptions = {
        u"$$$/colorbook/test/description=a/b", // "/" after the last "=": key check fails
        u"$$$/colorbook/test/descriptio=x",
        u"$$$/colorbook/test/description",
        u"description=x",
        u"$$$/colorbook/test/descriptionx=x",
        u"",
    };
    for (const auto& d : descriptions) {
        SCOPED_TRACE(std::string(d.begin(), d.end()));
        acb::Book source = LabBook(1);
        source.description = d;
        QbColorbook book;
        // The header-only load already fails, so the description is checked as part of the header.
        EXPECT_FALSE(fixtures::Load(book, Bytes(source), true));
    }
}

TEST(ColorbookLoad, LongTextsAreCutAndTerminated) {
    acb::Book source = LabBook(2);
    const std::u16string long100(100, u'x');
    source.title = acb::KeyedString("test", "title", long100);
    source.colors[0].name = u"$$$/name=" + std::u16string(70, u'n');
    QbColorbook book;
    ASSERT_TRUE(fixtures::Load(book, Bytes(source)));
    // Both texts are cut to kBookTextUnits - 1 units, which leaves room for the terminator.
    EXPECT_EQ(Text(book.Title()), std::u16string(kBookTextUnits - 1, u'x'));
    EXPECT_EQ(Text(EntryAt(book, 0, 0).name), std::u16string(kBookTextUnits - 1, u'n'));
}

TEST(ColorbookLoad, NamesLongerThanTheReadLimitAreSkippedPast) {
    acb::Book source = LabBook(3);
    source.colors[0].name = std::u16string(1500, u'a') + u"=tail"; // the "=" lies beyond 1024 units
    QbColorbook book;
    ASSERT_TRUE(fixtures::Load(book, Bytes(source)));
    ASSERT_EQ(book.EntryCount(0), 3);
    // The name is kept as plain text and cut. The code K0 and the next name, C1, show that the
    // reader still stepped past all 1500 units.
    EXPECT_EQ(Text(EntryAt(book, 0, 0).name), std::u16string(kBookTextUnits - 1, u'a'));
    EXPECT_STREQ(EntryAt(book, 0, 0).code, "K0    ");
    EXPECT_EQ(Text(EntryAt(book, 0, 1).name), u"C1");
}

TEST(ColorbookLoad, PlaceholdersAreSkipped) {
    acb::Book source = LabBook(6);
    // An empty name keeps its slot in the page of 3 but gives no entry. Page 0 therefore holds C0
    // and C2, and page 1 holds the next three colours.
    source.colors[1].name.clear();
    QbColorbook book;
    ASSERT_TRUE(fixtures::Load(book, Bytes(source)));
    ASSERT_EQ(book.PageCount(), 2);
    EXPECT_EQ(book.EntryCount(0), 2);
    EXPECT_EQ(Text(EntryAt(book, 0, 1).name), u"C2");
    EXPECT_EQ(book.EntryCount(1), 3);
}

TEST(ColorbookLoad, APageOfPlaceholdersEndsTheBookKeepingEarlierPages) {
    acb::Book source = LabBook(9);
    // Colours 3 to 5 fill exactly the second page of 3, so that page is all placeholders. The load
    // fails but keeps page 0.
    for (int i = 3; i < 6; ++i) source.colors[i].name.clear();
    QbColorbook book;
    EXPECT_FALSE(fixtures::Load(book, Bytes(source)));
    EXPECT_EQ(book.PageCount(), 1);
}

TEST(ColorbookLoad, ColourCountsBelowOneGiveABookWithoutPages) {
    // 0x8000 and 0xFFFF are taken as below one, as a signed 16-bit count would be.
    for (uint16_t count : {0, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(count);
        acb::Book source = LabBook(3);
        source.colorCount = count;
        QbColorbook book;
        EXPECT_TRUE(fixtures::Load(book, Bytes(source)));
        EXPECT_EQ(book.PageCount(), 0);
    }
}

TEST(ColorbookLoad, ReadsFromAFileAndFailsOnAMissingOne) {
    const std::string path = ::testing::TempDir() + "colorbook_load_test.acb";
    ASSERT_TRUE(acb::WriteBook(LabBook(4), path));
    QbColorbook book;
    // The file gives no pages when read for its header and 2 pages when read in full.
    EXPECT_TRUE(book.Load(path.c_str(), true));
    EXPECT_EQ(book.PageCount(), 0);
    EXPECT_TRUE(book.Load(path.c_str(), false));
    EXPECT_EQ(book.PageCount(), 2);
    std::remove(path.c_str());
    EXPECT_FALSE(book.Load(path.c_str(), false));
    EXPECT_FALSE(book.Load(nullptr, false));
}
