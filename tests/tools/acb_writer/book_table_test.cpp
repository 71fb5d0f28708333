/*
 * Checks ParseBookTable, which turns a tab-separated text table into an acb::Book. Header rows set
 * the keyed strings and numbers, and colour rows add entries. Every error comes back as one
 * message, prefixed with its 1-based line when a single line caused it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "BookTable.h"

TEST(BookTable, ReadsHeaderColoursAndPlaceholders) {
    // Covers a comment line, a CRLF line end, a blank row (a placeholder entry with no name), an
    // empty line that adds nothing, and a dash standing for an empty code.
    const std::string text = "# comment\n"
                             "book\tk\ntitle\tT\nprefix\tP \npostfix\t\ndescription\tD\n"
                             "identifier\t42\ntype\tcmyk\npage-size\t2\npage-key\t1\n"
                             "cmyk\tHalf cyan\tC50\t50\t0\t0\t0\r\n"
                             "blank\n"
                             "\n"
                             "cmyk\tRich black\t-\t60\t40\t40\t100\n";
    acb::Book book;
    std::string error;
    ASSERT_TRUE(acb::ParseBookTable(text, book, error)) << error;
    EXPECT_EQ(book.title, u"$$$/colorbook/k/title=T");
    EXPECT_EQ(book.prefix, u"$$$/colorbook/k/prefix=P ");
    EXPECT_EQ(book.identifier, 42);
    EXPECT_EQ(book.colorType, acb::kCmyk);
    EXPECT_EQ(book.pageSize, 2);
    EXPECT_EQ(book.pageKeyOffset, 1);
    ASSERT_EQ(book.colors.size(), 3u);
    EXPECT_EQ(book.colors[0].name, u"Half cyan");
    EXPECT_EQ(book.colors[0].code, "C50");
    // Ink percentages become 255·(100−p)/100 with the fraction dropped: 50 gives 127, 0 gives 255,
    // 60 gives 102 and 100 gives 0.
    EXPECT_EQ(book.colors[0].components, (std::array<uint8_t, 4>{127, 255, 255, 255}));
    EXPECT_TRUE(book.colors[1].name.empty());
    EXPECT_EQ(book.colors[2].code, "");
    EXPECT_EQ(book.colors[2].components, (std::array<uint8_t, 4>{102, 153, 153, 0}));
}

TEST(BookTable, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Faults found after the whole table is read, such as a slashed title or no colours, carry no
    // line number. Numbers accept only plain decimal digits, and hex colours exactly six hex
    // digits.
    const std::array<Case, 13> cases = {{
        {"type\tlab\nsrgb\tx\t-\tGGGGGG\n", "line 2: RRGGBB expected"},
        // strtoul alone would take a sign or leading spaces as part of a number.
        {"type\tlab\nsrgb\tx\t-\t-00001\n", "line 2: RRGGBB expected"},
        {"type\tlab\nsrgb\tx\t-\t+FFFFF\n", "line 2: RRGGBB expected"},
        {"type\tlab\nsrgb\tx\t-\t 12345\n", "line 2: RRGGBB expected"},
        {"page-size\t 8\n", "line 1: a number 0..65535 is expected"},
        {"page-size\t0x10\n", "line 1: a number 0..65535 is expected"},
        {"title\tA/B\ntype\tlab\nsrgb\tx\t-\t123456\n", "the title cannot hold \"/\" or \"=\""},
        {"type\tlab\ncmyk\tx\t-\t1\t2\t3\t4\n", "line 2: cmyk colours need a cmyk book"},
        {"type\tcmyk\ncmyk\tx\t-\t1\t2\t3\t400\n", "line 2: ink percentages 0..100 expected"},
        {"type\tgrey\n", "line 1: type must be rgb, cmyk or lab"},
        {"page-size\t70000\n", "line 1: a number 0..65535 is expected"},
        {"colour\tx\n", "line 1: unknown field \"colour\""},
        {"type\tlab\n", "the table holds no colours"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        acb::Book book;
        std::string error;
        EXPECT_FALSE(acb::ParseBookTable(c.text, book, error));
        EXPECT_EQ(error, c.error);
    }
}
