/*
 * Checks ByteReader: big-endian reads of 8, 16 and 32 bits. A read or skip past the end fails
 * without moving the position or writing any output, and null data reads as empty.
 */
#include <gtest/gtest.h>

#include <array>

#include "libraries/ByteReader.h"

TEST(ByteReader, ReadsBigEndianAndStopsAtTheEnd) {
    const std::array<uint8_t, 7> data = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE};
    ByteReader r(data.data(), data.size());
    uint32_t u32 = 0;
    uint16_t u16 = 0;
    uint8_t u8 = 0;
    ASSERT_TRUE(r.ReadU32(u32));
    // The bytes 12 34 56 78 are read most significant first.
    EXPECT_EQ(u32, 0x12345678u);
    ASSERT_TRUE(r.ReadU16(u16));
    EXPECT_EQ(u16, 0x9ABC);
    // One byte left: the wider reads fail without moving, so it can still be read.
    EXPECT_FALSE(r.ReadU32(u32));
    EXPECT_FALSE(r.ReadU16(u16));
    EXPECT_FALSE(r.Skip(2));
    EXPECT_EQ(r.Remaining(), 1u);
    ASSERT_TRUE(r.ReadU8(u8));
    EXPECT_EQ(u8, 0xDE);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.ReadU8(u8));
}

TEST(ByteReader, ByteReadsCopyNothingWhenShort) {
    const std::array<uint8_t, 3> data = {1, 2, 3};
    ByteReader r(data.data(), data.size());
    std::array<uint8_t, 4> out = {9, 9, 9, 9};
    EXPECT_FALSE(r.ReadBytes(out.data(), 4));
    // A short read of four from three bytes leaves the output untouched.
    EXPECT_EQ(out, (std::array<uint8_t, 4>{9, 9, 9, 9}));
    EXPECT_TRUE(r.ReadBytes(out.data(), 3));
    EXPECT_EQ(out, (std::array<uint8_t, 4>{1, 2, 3, 9}));
    EXPECT_TRUE(r.Skip(0));
}

TEST(ByteReader, NullDataIsEmpty) {
    ByteReader r(nullptr, 100);
    uint8_t b = 0;
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_FALSE(r.ReadU8(b));
}
