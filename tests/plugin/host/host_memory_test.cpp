/*
 * Checks that HostObject types take their memory from the host's basic suite, and that HostSuite
 * acquires a suite lazily. HostObject memory is tracked in the fake host's liveBlocks and refusals
 * are thrown as int16_t codes. HostSuite keeps the table and releases it at most once.
 */
#include "FakeHostTest.h"

#include "host/HostSuite.h"

#include <cstring>

namespace {

struct Sample : HostObject {
    // The constructor throws int 7 on request, to check that a failed construction still returns
    // its block.
    explicit Sample(bool fail) {
        if (fail) throw 7;
    }
    char payload[40] = {};
};

using HostMemory = FakeHostTest;

TEST_F(HostMemory, ObjectsLiveInHostBlocks) {
    Sample* sample = new Sample(false);
    EXPECT_EQ(H().liveBlocks.count(sample), 1u);
    delete sample;
    EXPECT_TRUE(H().liveBlocks.empty());
}

TEST_F(HostMemory, RefusalThrowsOutOfMemoryAndNoBasicSuiteThrowsBadParameter) {
    // Refusing the first allocation makes new throw the int16_t -108.
    H().failAllocationAt = 1;
    try {
        (void)new Sample(false);
        FAIL() << "expected a refusal";
    } catch (int16_t code) {
        EXPECT_EQ(code, -108);
    }
    // With no current basic suite, new throws -50 instead and no block is asked for.
    host::SetCurrentBasicSuite(nullptr);
    try {
        (void)new Sample(false);
        FAIL() << "expected a refusal";
    } catch (int16_t code) {
        EXPECT_EQ(code, -50);
    }
    // Freeing without a basic suite does nothing (and does not crash).
    host::FreeBlock(reinterpret_cast<void*>(0x10));
}

TEST_F(HostMemory, FailedConstructionGivesTheBlockBack) {
    // The constructor's int escapes unchanged, and the block it was built in is freed before the
    // exception leaves new.
    EXPECT_THROW((void)new Sample(true), int);
    EXPECT_TRUE(H().liveBlocks.empty());
}

TEST_F(HostMemory, SuiteIsAcquiredOnceAndReleasedOnce) {
    HostSuite suite(BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION);
    EXPECT_FALSE(suite.IsAcquired());
    // The first Get acquires the suite and the second returns the same table without acquiring
    // again.
    const auto& first = suite.Get<BrPropertySuite>();
    const auto& second = suite.Get<BrPropertySuite>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(H().acquired[BR_PROPERTY_SUITE], 1);
    suite.Release();
    // A second Release does nothing, so the fake host's count ends at 0, not -1.
    suite.Release();
    EXPECT_FALSE(suite.IsAcquired());
    EXPECT_EQ(H().acquired[BR_PROPERTY_SUITE], 0);
}

TEST_F(HostMemory, SuiteRefusalThrowsTheHostError) {
    H().missingSuites.insert(BR_PROPERTY_SUITE);
    HostSuite suite(BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION);
    try {
        // A refused suite makes Acquire throw the host's error as uint32_t and keep it in
        // LastError.
        suite.Acquire();
        FAIL() << "expected the host's error";
    } catch (uint32_t error) {
        EXPECT_EQ(error, static_cast<uint32_t>(BR_ERR_SUITE_NOT_FOUND));
        EXPECT_EQ(suite.LastError(), BR_ERR_SUITE_NOT_FOUND);
    }
    // Without a basic suite, Acquire throws kNoBasicSuiteError instead.
    host::SetCurrentBasicSuite(nullptr);
    try {
        suite.Acquire();
        FAIL() << "expected 'Parm'";
    } catch (uint32_t error) {
        EXPECT_EQ(error, kNoBasicSuiteError);
    }
}

} // namespace
