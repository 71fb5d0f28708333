// Damaged books: each loads what it can or fails cleanly, never reading
// past the end (the sanitizer build checks that) and never sizing memory
// by a count the file cannot back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "book_fixtures.h"
#include "libraries/QbColorbook.h"

using fixtures::Bytes;
using fixtures::LabBook;

namespace {

// Writes a 16-bit value big-endian, high byte first.
void PutU16(std::vector<uint8_t>& bytes, size_t at, uint16_t v) {
    bytes[at] = static_cast<uint8_t>(v >> 8);
    bytes[at + 1] = static_cast<uint8_t>(v);
}

// Writes the high half first, giving a big-endian 32-bit value.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    PutU16(bytes, at, static_cast<uint16_t>(v >> 16));
    PutU16(bytes, at + 2, static_cast<uint16_t>(v));
}

int TotalEntries(QbColorbook& book) {
    int n = 0;
    for (int p = 0; p < book.PageCount(); ++p) n += book.EntryCount(p);
    return n;
}

} // namespace

// Cuts a 7-colour book at every length. A header load succeeds exactly when the bytes reach the
// first colour record. A full load always fails, but every record that arrived whole stays loaded.
TEST(DamagedBooks, CutShortAtEveryOffset) {
    acb::Layout layout;
    const std::vector<uint8_t> whole = Bytes(LabBook(7), &layout);
    for (size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(size));
        QbColorbook book;
        const bool header = fixtures::Load(book, cut, true);
        EXPECT_EQ(header, size >= layout.firstColor);
        const bool full = fixtures::Load(book, cut, false);
        EXPECT_FALSE(full);
        // Every colour whose record arrived whole is kept, in full pages of 3.
        int wholeRecords = 0;
        for (size_t i = 0; i < layout.colorStarts.size(); ++i) {
            // A record ends where the next one starts, and the last one ends at the end of the
            // file.
            const size_t end =
                i + 1 < layout.colorStarts.size() ? layout.colorStarts[i + 1] : whole.size();
            if (end <= size) ++wholeRecords;
        }
        EXPECT_EQ(TotalEntries(book), wholeRecords);
    }
}

// Each case damages a fresh 7-colour book at an offset taken from its layout. It then states
// whether the full load succeeds and how many entries survive; -1 skips the count.
TEST(DamagedBooks, TableOfDamage) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&, const acb::Layout&)> damage;
        bool loads;
        int entries;
    };
    // A count of 0x7FFF keeps all 7 entries and then fails when the bytes run out. A damaged name
    // length at record 4 keeps the 4 records before it. Cutting 3 bytes after the length of record
    // 6 keeps 6.
    const std::vector<Case> cases = {
        {"wrong signature, right version", [](auto& b, auto&) { b[3] = 'X'; }, false, 0},
        {"right signature, wrong version", [](auto& b, auto&) { PutU16(b, 4, 2); }, false, 0},
        {"title length beyond the file", [](auto& b, auto&) { PutU32(b, 8, 0xFFFF); }, false, 0},
        {"title length with the high half set", [](auto& b, auto&) { PutU32(b, 8, 0x10024); },
         false, 0},
        {"zero-length title", [](auto& b, auto&) { PutU32(b, 8, 0); }, false, 0},
        {"colour count 0x7FFF in a small file",
         [](auto& b, auto& l) { PutU16(b, l.colorCount, 0x7FFF); }, false, 7},
        {"page size 0xFFFF", [](auto& b, auto& l) { PutU16(b, l.pageSize, 0xFFFF); }, true, 7},
        {"page size 0", [](auto& b, auto& l) { PutU16(b, l.pageSize, 0); }, false, 0},
        {"name length beyond the file",
         [](auto& b, auto& l) { PutU32(b, l.colorStarts[4], 0x7FFF); }, false, 4},
        {"name length with the high half set",
         [](auto& b, auto& l) { PutU32(b, l.colorStarts[4], 0x10002); }, false, 4},
        {"odd byte count: the last unit is cut in half",
         [](auto& b, auto& l) { b.resize(l.colorStarts[6] + 4 + 3); }, false, 6},
        {"colour type 7 patched to 2 misaligns the records",
         [](auto& b, auto& l) { PutU16(b, l.colorType, 2); }, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        acb::Layout layout;
        std::vector<uint8_t> bytes = Bytes(LabBook(7), &layout);
        c.damage(bytes, layout);
        QbColorbook book;
        EXPECT_EQ(fixtures::Load(book, bytes), c.loads);
        if (c.entries >= 0) {
            EXPECT_EQ(TotalEntries(book), c.entries);
        }
    }
}

TEST(DamagedBooks, AHugeClaimedCountInATinyFileLoadsQuickly) {
    // 0x7FFF colours in pages of 0xFFFF claimed by a book holding one colour:
    // the page is sized by the bytes left, not the claim.
    acb::Layout layout;
    std::vector<uint8_t> bytes = Bytes(LabBook(1), &layout);
    PutU16(bytes, layout.colorCount, 0x7FFF);
    PutU16(bytes, layout.pageSize, 0xFFFF);
    QbColorbook book;
    // The load still succeeds, and the single colour forms one page of one entry.
    EXPECT_TRUE(fixtures::Load(book, bytes));
    ASSERT_EQ(book.PageCount(), 1);
    EXPECT_EQ(book.EntryCount(0), 1);
}
