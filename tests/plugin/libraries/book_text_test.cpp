/*
 * Checks CopyBookText and AppendBookText. They write UTF-16 text into a fixed field whose capacity
 * includes the terminator, cut overlong text, and drop a surrogate pair whole when it does not
 * fit.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "libraries/BookText.h"

TEST(BookText, CopiesAreCutToTheFieldAndTerminated) {
    struct Case {
        std::u16string source;
        std::size_t capacity;
        std::u16string expected;
    };
    const std::array<Case, 5> cases = {{
        {u"abc", 8, u"abc"},
        {u"abcdefgh", 8, u"abcdefg"},          // 7 units and the terminator
        {u"abcdef\xD83D\xDE00", 8, u"abcdef"}, // a pair that does not fit is dropped whole
        {u"abcde\xD83D\xDE00", 8, u"abcde\xD83D\xDE00"},
        {u"", 1, u""},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source.begin(), c.source.end()));
        std::array<char16_t, 16> field;
        // The '#' fill shows that the copy writes its own terminator rather than finding one
        // already in the field.
        field.fill(u'#');
        CopyBookText(field.data(), c.capacity, c.source.c_str(), c.source.size());
        EXPECT_EQ(std::u16string(field.data()), c.expected);
    }
}

TEST(BookText, AppendStopsAtTheField) {
    std::array<char16_t, 8> field = {};
    // Capacity 8 leaves seven units, "Pre " plus "Nam"; a further append to the full field changes
    // nothing.
    CopyBookText(field.data(), field.size(), u"Pre ", 4);
    AppendBookText(field.data(), field.size(), u"Name");
    EXPECT_EQ(std::u16string(field.data()), u"Pre Nam");
    AppendBookText(field.data(), field.size(), u"more");
    EXPECT_EQ(std::u16string(field.data()), u"Pre Nam");
}
