/*
 * Tests DynaArray in several ways: growth by a fixed step, in-order storage of inline records, and
 * range checks that throw SRuntimeError with a fixed location, error 9 and the throwing line. It
 * also covers RemoveRange, nested Lock and Unlock over one lent block, and behaviour when
 * FastAlloc refuses memory. The helpers fill an array with 0, 10, 20, ... and read it back through
 * Get.
 */
#include "Support/DynaArray.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Record {
    int32_t a;
    int16_t b;
};

void Filled(DynaArray<int>& array, int n) {
    for (int i = 0; i < n; ++i) array.Append(i * 10);
}

std::vector<int> Contents(DynaArray<int>& array) {
    std::vector<int> values;
    for (int i = 0; i < array.Count(); ++i) values.push_back(array.Get(i));
    return values;
}

// The line argument is matched exactly in the formatted text, so it must track where Get, Lock and
// RemoveRange raise the error.
void ExpectRangeError(const SRuntimeError& e, int32_t line) {
    EXPECT_STREQ(e.GetName(), "Runtime Error");
    EXPECT_STREQ(e.GetLocation(), "Support\\DynaArray");
    EXPECT_EQ(e.GetError(), 9);
    char text[256];
    e.Format(text, sizeof text);
    EXPECT_EQ(std::string(text), "'Runtime Error' occurred [Support\\DynaArray: " +
                                     std::to_string(line) + "/err: 0x9 (Value is out of range)]\n");
}

TEST(DynaArray, GrowsByItsStepKeepingOneFreeSlot) {
    DynaArray<void*> array(4);
    EXPECT_EQ(array.Capacity(), 4);
    // Growth comes when an append would fill the last slot. With step 4 the fourth append grows to
    // 8 and the eighth to 12, so one slot always stays free.
    const std::array<int, 9> capacityAfter{4, 4, 4, 8, 8, 8, 8, 12, 12};
    for (int i = 0; i < 9; ++i) {
        array.Append(&array);
        EXPECT_EQ(array.Capacity(), capacityAfter[i]) << "after append " << i + 1;
    }
    EXPECT_EQ(array.Count(), 9);
}

TEST(DynaArray, KeepsInlineRecordsInOrder) {
    DynaArray<Record> array(3);
    // Step 3 with 20 records crosses several growths, checking that whole records survive each
    // move.
    for (int i = 0; i < 20; ++i) array.Append(Record{i, static_cast<int16_t>(-i)});
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(array.Get(i).a, i);
        EXPECT_EQ(array.Get(i).b, -i);
    }
}

TEST(DynaArray, AStepBelowOneStillGrows) {
    // A step of 0 or below still grows, so all five appends must land.
    for (int32_t step : {0, -5}) {
        SCOPED_TRACE(step);
        DynaArray<int> array(step);
        Filled(array, 5);
        EXPECT_EQ(Contents(array), (std::vector<int>{0, 10, 20, 30, 40}));
    }
}

TEST(DynaArray, OutOfRangeIndicesThrow) {
    DynaArray<int> array(4);
    Filled(array, 3);
    // -1, the count itself and INT32_MAX are all out of range for both Get and Lock, and a refused
    // Lock leaves the lock count at 0.
    for (int32_t i : {-1, 3, INT32_MAX}) {
        SCOPED_TRACE(i);
        try {
            array.Get(i);
            ADD_FAILURE() << "Get";
        } catch (const SRuntimeError& e) {
            ExpectRangeError(e, 109);
        }
        try {
            array.Lock(i);
            ADD_FAILURE() << "Lock";
        } catch (const SRuntimeError& e) {
            ExpectRangeError(e, 325);
        }
    }
    EXPECT_EQ(array.LockCount(), 0);
}

TEST(DynaArray, RemoveRange) {
    struct Case {
        int32_t first, n;
        std::vector<int> left;
    };
    // A negative n removes everything from first onward, and an n past the end is clipped.
    // Starting at the count or with n 0 removes nothing. Capacity never shrinks.
    const std::array<Case, 7> cases{{
        {0, -1, {}},
        {2, 1, {0, 10, 30, 40}},
        {1, 2, {0, 30, 40}},
        {3, 100, {0, 10, 20}},
        {5, 1, {0, 10, 20, 30, 40}},
        {0, 0, {0, 10, 20, 30, 40}},
        {4, INT32_MAX, {0, 10, 20, 30}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.n);
        DynaArray<int> array(4);
        Filled(array, 5);
        const int32_t capacity = array.Capacity();
        array.RemoveRange(c.first, c.n);
        EXPECT_EQ(Contents(array), c.left);
        EXPECT_EQ(array.Capacity(), capacity);
    }
}

TEST(DynaArray, RemoveRangeRefusesBadArguments) {
    // A first beyond the count, a negative first, or an n below -1 all throw and leave all five
    // elements.
    for (auto [first, n] : std::array<std::pair<int32_t, int32_t>, 3>{{{6, 1}, {-1, 1}, {1, -2}}}) {
        SCOPED_TRACE(testing::Message() << first << ", " << n);
        DynaArray<int> array(4);
        Filled(array, 5);
        try {
            array.RemoveRange(first, n);
            ADD_FAILURE() << "no exception";
        } catch (const SRuntimeError& e) {
            ExpectRangeError(e, 254);
        }
        EXPECT_EQ(array.Count(), 5);
    }
}

TEST(DynaArray, NestedLocksShareTheLentStorage) {
    DynaArray<int> array(4);
    Filled(array, 3);
    // Locks nest over one block, so the second pointer is first + 2, a write through it shows in
    // Get, and LentStorage stays set until the last Unlock.
    int* first = array.Lock(0);
    int* second = array.Lock(2);
    EXPECT_EQ(second, first + 2);
    *second = 99;
    array.Unlock();
    EXPECT_EQ(array.LentStorage(), first);
    array.Unlock();
    EXPECT_EQ(array.LentStorage(), nullptr);
    EXPECT_EQ(array.Get(2), 99);
    array.Unlock(); // unmatched: ignored
    EXPECT_EQ(array.LockCount(), 0);
}

// Fails each allocation in turn while building an array, until none fails:
// every refusal must leave the array whole, holding what it held before.
TEST(DynaArray, RefusedGrowthKeepsTheElements) {
    // Each pass moves the refusal one allocation later; the loop ends on the first pass where
    // nothing was refused, so every allocation point is tried.
    for (long failAt = 1;; ++failAt) {
        SCOPED_TRACE(failAt);
        FastAlloc::FailAllocationAfter(failAt);
        bool failed = false;
        try {
            DynaArray<int> array(2);
            for (int i = 0; i < 9; ++i) {
                try {
                    array.Append(i);
                } catch (const SMemoryException&) {
                    failed = true;
                    EXPECT_EQ(array.Count(), i);
                    for (int k = 0; k < i; ++k) EXPECT_EQ(array.Get(k), k);
                    // Retrying the refused append succeeds, so the final contents must still read
                    // 0 to 8.
                    array.Append(i); // the heap gives again
                }
            }
            EXPECT_EQ(Contents(array), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        } catch (const SMemoryException& e) {
            failed = true; // the initial storage was refused
            EXPECT_STREQ(e.GetLocation(), "Support\\FastAlloc");
        }
        // Cleared with 0 before deciding whether to loop, so no refusal carries past this pass.
        FastAlloc::FailAllocationAfter(0);
        if (!failed) break;
    }
}

TEST(DynaArray, AppendRefusesToMoveLentStorage) {
    DynaArray<int> array(4);
    Filled(array, 3);
    int* lent = array.Lock(1);
    // With 3 of 4 slots used the fourth append has to grow, which would move the lent block; it
    // throws instead, and the lent pointer still reads 10.
    EXPECT_THROW(array.Append(7), SMemoryException);
    EXPECT_EQ(array.Count(), 3);
    EXPECT_EQ(*lent, 10);
    array.Unlock();
    array.Append(7);
    EXPECT_EQ(array.Get(3), 7);
}

} // namespace
