/*
 * Tests the block allocator through its public calls. Each block must report the size it was asked
 * for, including zero, and zeroed blocks must read back as zero. A refused request must throw a
 * memory exception whose formatted text carries an expected number. Growing must keep the contents
 * and the same block when no move is needed, and a failed grow must leave the old block intact.
 * Fill must touch exactly the range it is given.
 */
#include "Support/FastAlloc.h"
#include "Support/SException.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Larger than any block the heap could give.
constexpr std::size_t kAbsurd = SIZE_MAX - 8;

// Zero must come back as size 0 rather than some minimum block size. The null pointer reports size
// 0, and Free(nullptr) must be accepted.
TEST(FastAlloc, BlocksReportTheSizeAskedFor) {
    for (std::size_t n : std::array<std::size_t, 5>{0, 1, 7, 32, 4099}) {
        SCOPED_TRACE(n);
        void* block = FastAlloc::Allocate(n);
        EXPECT_EQ(FastAlloc::Size(block), n);
        FastAlloc::Free(block);
    }
    EXPECT_EQ(FastAlloc::Size(nullptr), 0u);
    FastAlloc::Free(nullptr);
}

TEST(FastAlloc, ZeroedBlocksAreZero) {
    auto* block = static_cast<unsigned char*>(FastAlloc::AllocateZeroed(100));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(block[i], 0) << i;
    FastAlloc::Free(block);
}

// Each case pairs an allocating entry point with the number its formatted exception text must
// contain. Location and error code are the same for both, so that number is what tells the two
// failure sites apart. SCOPED_TRACE labels a failure with it.
TEST(FastAlloc, RefusalThrowsTheMemoryException) {
    struct Case {
        void* (*allocate)(std::size_t);
        int32_t line;
    };
    for (const Case& c :
         std::array<Case, 2>{{{&FastAlloc::Allocate, 57}, {&FastAlloc::AllocateZeroed, 71}}}) {
        SCOPED_TRACE(c.line);
        try {
            // kAbsurd cannot be satisfied, so this call must throw. If it returns instead,
            // ADD_FAILURE records it and the loop moves on.
            c.allocate(kAbsurd);
            ADD_FAILURE() << "no exception";
        } catch (const SMemoryException& e) {
            char text[256];
            e.Format(text, sizeof text);
            EXPECT_STREQ(e.GetLocation(), "Support\\FastAlloc");
            EXPECT_EQ(e.GetError(), 0);
            EXPECT_NE(std::strstr(text, std::to_string(c.line).c_str()), nullptr) << text;
        }
    }
}

// Grow(nullptr, n) answers null rather than allocating. Growing to the current size or shrinking
// returns the same block and leaves its recorded size at 16. Growing to 40 returns a block of size
// 40 whose first 16 bytes keep the 0xAB fill.
TEST(FastAlloc, GrowKeepsContentsAndOnlyMovesWhenNeeded) {
    EXPECT_EQ(FastAlloc::Grow(nullptr, 10), nullptr);

    void* block = FastAlloc::Allocate(16);
    FastAlloc::Fill(block, 16, 0xAB);
    EXPECT_EQ(FastAlloc::Grow(block, 16), block);
    EXPECT_EQ(FastAlloc::Grow(block, 3), block);
    EXPECT_EQ(FastAlloc::Size(block), 16u);

    void* grown = FastAlloc::Grow(block, 40);
    ASSERT_EQ(FastAlloc::Size(grown), 40u);
    const auto* bytes = static_cast<const unsigned char*>(grown);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(bytes[i], 0xAB) << i;
    FastAlloc::Free(grown);
}

// The throw must come before the old block is touched: it keeps size 8 and its last byte still
// reads 7, so it can still be freed.
TEST(FastAlloc, FailedGrowKeepsTheOldBlock) {
    void* block = FastAlloc::Allocate(8);
    FastAlloc::Fill(block, 8, 7);
    EXPECT_THROW(FastAlloc::Grow(block, kAbsurd), SMemoryException);
    EXPECT_EQ(FastAlloc::Size(block), 8u);
    EXPECT_EQ(static_cast<unsigned char*>(block)[7], 7);
    FastAlloc::Free(block);
}

// Writing from offset 1 exposes a stray byte on either side. For n = 3, bytes 1..3 become 0x5A
// while byte 0 and bytes 4..11 stay zero. n = 0 must write nothing.
TEST(FastAlloc, FillSetsExactlyTheRange) {
    for (std::size_t n = 0; n <= 9; ++n) {
        SCOPED_TRACE(n);
        std::array<unsigned char, 12> buffer{};
        FastAlloc::Fill(buffer.data() + 1, n, 0x5A);
        for (std::size_t i = 0; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], (i >= 1 && i <= n) ? 0x5A : 0) << i;
    }
}

} // namespace
