/*
 * Tests the BrBasicSuite that installBasicSuite builds over a SuiteRegistry and a BlockAccounting.
 * It covers acquiring suites by name and version, keeping releases balanced against acquires,
 * counting live blocks and bytes, and refusing one chosen allocation through failAllocation. SetUp
 * registers the property suite with kTable's address as its table, so a successful acquire can be
 * checked against that address.
 */
#include "hostapp/suites/basic_suite.h"

#include "brindel/host_suites.h"

#include <gtest/gtest.h>

#include <array>

namespace brhost {
namespace {

// Only its address is used, as the table the registry hands out.
const int kTable = 0;

class BasicSuiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry_.add(BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION, &kTable);
        suite_ = installBasicSuite(registry_, blocks_);
    }
    SuiteRegistry registry_;
    BlockAccounting blocks_;
    const BrBasicSuite* suite_ = nullptr;
};

TEST_F(BasicSuiteTest, UnknownNamesAndVersionsAnswerAnErrorAndNull) {
    struct Case {
        const char* name;
        int32_t version;
    };
    const std::array<Case, 5> cases = {{
        {"No Such Suite", 1},
        {BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION + 1},
        {BR_PROPERTY_SUITE, -1},
        {"", 0},
        {nullptr, 1},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        // Starts non-null, so the test can see that a failed acquire writes null.
        const void* suite = &kTable;
        EXPECT_NE(suite_->acquireSuite(c.name, c.version, &suite), BR_NO_ERR);
        EXPECT_EQ(suite, nullptr);
    }
    // A null output pointer is a bad parameter, even for a suite that exists.
    EXPECT_EQ(suite_->acquireSuite(BR_PROPERTY_SUITE, 1, nullptr), BR_ERR_BAD_PARAMETER);
}

TEST_F(BasicSuiteTest, AcquireAnswersTheTableAndReleasesBalance) {
    const void* suite = nullptr;
    ASSERT_EQ(suite_->acquireSuite(BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION, &suite),
              BR_NO_ERR);
    EXPECT_EQ(suite, &kTable);
    EXPECT_EQ(suite_->releaseSuite(BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION), BR_NO_ERR);
    // Only one acquire was made, so a second release must fail.
    EXPECT_NE(suite_->releaseSuite(BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION), BR_NO_ERR);
    EXPECT_NE(suite_->releaseSuite(nullptr, 1), BR_NO_ERR);
}

TEST_F(BasicSuiteTest, BlocksAreCountedUntilFreed) {
    void* a = nullptr;
    void* b = nullptr;
    ASSERT_EQ(suite_->allocateBlock(100, &a), BR_NO_ERR);
    // A zero-byte request still yields a non-null block that counts as live and adds 0 to
    // liveBytes, which stays at 100.
    ASSERT_EQ(suite_->allocateBlock(0, &b), BR_NO_ERR);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(blocks_.liveBlocks(), 2u);
    EXPECT_EQ(blocks_.liveBytes(), 100u);
    EXPECT_EQ(suite_->freeBlock(a), BR_NO_ERR);
    // A second free of the same block, or a block the host never gave out,
    // is refused without touching the heap.
    EXPECT_EQ(suite_->freeBlock(a), BR_ERR_BAD_PARAMETER);
    int local = 0;
    EXPECT_EQ(suite_->freeBlock(&local), BR_ERR_BAD_PARAMETER);
    // Freeing null succeeds and changes no count.
    EXPECT_EQ(suite_->freeBlock(nullptr), BR_NO_ERR);
    // Only b is still live after the refused frees.
    EXPECT_EQ(blocks_.liveBlocks(), 1u);
    EXPECT_EQ(suite_->freeBlock(b), BR_NO_ERR);
    EXPECT_EQ(blocks_.liveBlocks(), 0u);
}

TEST_F(BasicSuiteTest, FaultInjectionRefusesOnlyTheChosenAllocation) {
    for (uint64_t failing = 1; failing <= 4; ++failing) {
        SCOPED_TRACE(failing);
        // Makes the failing-th of the following allocations fail; the loop shows that counting
        // starts again at each call.
        blocks_.failAllocation(failing);
        std::vector<void*> got;
        for (uint64_t i = 1; i <= 4; ++i) {
            // Starts non-null, so a refused allocation's write of null is visible.
            void* block = &got;
            BrErr err = suite_->allocateBlock(8, &block);
            if (i == failing) {
                EXPECT_EQ(err, BR_ERR_NO_MEMORY);
                EXPECT_EQ(block, nullptr);
            } else {
                EXPECT_EQ(err, BR_NO_ERR);
                got.push_back(block);
            }
        }
        // Three of the four allocations succeed whichever one fails.
        EXPECT_EQ(blocks_.liveBlocks(), 3u);
        for (void* block : got) suite_->freeBlock(block);
    }
    // Zero turns injection off, so the next allocation succeeds.
    blocks_.failAllocation(0);
    void* block = nullptr;
    EXPECT_EQ(suite_->allocateBlock(8, &block), BR_NO_ERR);
    suite_->freeBlock(block);
}

} // namespace
} // namespace brhost
