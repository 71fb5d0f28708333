#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "AcbWriter.h"
#include "LabBytes.h"

TEST(AcbWriter, SerializesATinyBookByteForByte) {
    acb::Book book;
    book.identifier = 0x0BB9;
    book.title = u"t=A";
    book.prefix = u"";
    book.postfix = u"p=";
    book.description = u"/d=\u00E9";
    book.pageSize = 7;
    book.pageKeyOffset = 3;
    book.colorType = acb::kCmyk;
    book.colors.push_back({u"N", "AB", {1, 2, 3, 4}});
    book.colors.push_back({u"", "", {}});
    book.trailer = "xy";
    acb::Layout layout;
    const std::vector<uint8_t> bytes = acb::Serialize(book, &layout);
    const std::vector<uint8_t> expected = {
        '8', 'B', 'C', 'B', 0,   1,   0x0B, 0xB9, 0,   0,   0,   3, 0,   't', 0, '=', 0,
        'A', 0,   0,   0,   0,   0,   0,    0,    2,   0,   'p', 0, '=', 0,   0, 0,   4,
        0,   '/', 0,   'd', 0,   '=', 0x00, 0xE9, 0,   2,   0,   7, 0,   3,   0, 2,   0,
        0,   0,   1,   0,   'N', 'A', 'B',  ' ',  ' ', ' ', ' ', 1, 2,   3,   4, 0,   0,
        0,   0,   ' ', ' ', ' ', ' ', ' ',  ' ',  0,   0,   0,   0, 'x', 'y',
    };
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(layout.colorCount, 42u);
    EXPECT_EQ(layout.colorType, 48u);
    EXPECT_EQ(layout.colorStarts, (std::vector<size_t>{50, 66}));
}

TEST(AcbWriter, KeyedStringsAndUtf8) {
    EXPECT_EQ(acb::KeyedString("b", "title", u"X"), u"$$$/colorbook/b/title=X");
    EXPECT_EQ(acb::Utf8ToUtf16("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              u"a\u00E9\u20AC\U0001F600");
}

TEST(LabBytes, KnownColours) {
    struct Case {
        std::array<uint8_t, 3> rgb, lab;
    };
    const std::array<Case, 4> cases = {{
        {{255, 255, 255}, {255, 128, 128}},
        {{0, 0, 0}, {0, 128, 128}},
        {{119, 119, 119}, {128, 128, 128}}, // L* 50.0 (127.6): a grey stays neutral under D50
        {{255, 0, 0}, {138, 209, 198}},     // L* 54.3, a* 80.8, b* 69.9
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rgb[0]);
        EXPECT_EQ(acb::SrgbToLabBytes(c.rgb[0], c.rgb[1], c.rgb[2]), c.lab);
    }
    EXPECT_EQ(acb::LabToBytes(100, -200, 200), (std::array<uint8_t, 3>{255, 0, 255}));
}
