/*
 * Checks the colour-book writer and its helpers against fixed values: the exact bytes and offsets
 * of one small serialized book, keyed strings and UTF-8 decoding, the sRGB-to-Lab byte encoding,
 * and the readability check that refuses books the reader would misread. Everything runs in memory
 * on books built inside each test.
 */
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
    // Traced: the signature is at 0–3, version 1 at 4–5 and the identifier at 6–7. Each string is
    // a four-byte count of UTF-16 units followed by big-endian units, and the empty prefix is the
    // count alone. So the colour count lands at 42, the page size at 44, the page key at 46 and
    // the type (2 for CMYK) at 48. Each colour follows with a name in the same form, a six-byte
    // space-padded code and four component bytes.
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
    // The empty second colour still takes 16 bytes: a zero name count, six spaces and four zero
    // components.
    EXPECT_EQ(layout.colorStarts, (std::vector<size_t>{50, 66}));
}

TEST(AcbWriter, KeyedStringsAndUtf8) {
    EXPECT_EQ(acb::KeyedString("b", "title", u"X"), u"$$$/colorbook/b/title=X");
    // Covers one-, two-, three- and four-byte UTF-8 sequences; the last becomes a surrogate pair
    // in UTF-16.
    EXPECT_EQ(acb::Utf8ToUtf16("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              u"a\u00E9\u20AC\U0001F600");
}

TEST(LabBytes, KnownColours) {
    struct Case {
        std::array<uint8_t, 3> rgb, lab;
    };
    // L* is stored scaled by 255/100, and a* and b* are offset by 128: the red case gives
    // 54.3·2.55 ≈ 138, 80.8+128 ≈ 209 and 69.9+128 ≈ 198.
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
    // Out-of-range values clamp to the byte range: -200+128 gives 0 and 200+128 gives 255.
    EXPECT_EQ(acb::LabToBytes(100, -200, 200), (std::array<uint8_t, 3>{255, 0, 255}));
}

// The writer refuses what its own reader would read back differently, or
// not at all; every refusal says why.
TEST(AcbWriter, RefusesBooksItsReaderCannotReadBack) {
    // Each case starts from a fresh copy of this readable book, so only its one spoiled field can
    // cause the refusal.
    const auto good = [] {
        acb::Book book = acb::MakeBook("k", u"Title", u"Pre ", u"", u"About these colours");
        book.colors.push_back({u"Name", "CODE01", {1, 2, 3, 0}});
        return book;
    };
    std::string error;
    ASSERT_TRUE(acb::CheckReadable(good(), error)) << error;
    struct Case {
        const char* name;
        void (*spoil)(acb::Book&);
        const char* error;
    };
    // Each limit is tested one past what the later checks accept: 64-character titles and names
    // against 63, a 7-character code against the six-byte field, and 32,768 colours against
    // 32,767. Colour numbers in messages count from 1.
    const std::array<Case, 10> cases{{
        {"a title with a slash",
         [](acb::Book& b) { b.title = acb::KeyedString("k", "title", u"A/B"); },
         "the title cannot hold \"/\" or \"=\""},
        {"a description with an equals sign",
         [](acb::Book& b) { b.description = acb::KeyedString("k", "description", u"x=y"); },
         "the description cannot hold \"/\" or \"=\""},
        {"a prefix without its key", [](acb::Book& b) { b.prefix = u"Pre"; },
         "the prefix cannot hold \"/\" or \"=\""},
        {"a title too long to keep",
         [](acb::Book& b) { b.title = acb::KeyedString("k", "title", std::u16string(64, u'T')); },
         "the title is longer than 63 characters"},
        {"a name with an equals sign", [](acb::Book& b) { b.colors[0].name = u"A=B"; },
         "colour 1: a name cannot hold \"=\""},
        {"a name too long to keep",
         [](acb::Book& b) { b.colors[0].name = std::u16string(64, u'n'); },
         "colour 1: the name is longer than 63 characters"},
        {"a code too long", [](acb::Book& b) { b.colors[0].code = "1234567"; },
         "colour 1: the code is longer than 6 characters"},
        {"a page size of 0", [](acb::Book& b) { b.pageSize = 0; },
         "the page size must be at least 1"},
        {"32,768 colours", [](acb::Book& b) { b.colors.resize(32768, b.colors[0]); },
         "a book holds at most 32767 colours"},
        {"an unknown colour type", [](acb::Book& b) { b.colorType = 5; },
         "the colour type must be rgb, cmyk or lab"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        acb::Book book = good();
        c.spoil(book);
        error.clear();
        EXPECT_FALSE(acb::CheckReadable(book, error));
        EXPECT_EQ(error, c.error);
    }
    // At the limits the book is still readable; a keyed name reads as its last part.
    acb::Book keyed = good();
    keyed.colors[0].name = u"$$$/colorbook/k/first=" + std::u16string(63, u'n');
    EXPECT_TRUE(acb::CheckReadable(keyed, error)) << error;
    acb::Book full = good();
    // resize copies the first colour, so all 32,767 entries share one name and code; the check
    // accepts such duplicates.
    full.colors.resize(32767, full.colors[0]);
    full.title = acb::KeyedString("k", "title", std::u16string(63, u'T'));
    EXPECT_TRUE(acb::CheckReadable(full, error)) << error;
}
