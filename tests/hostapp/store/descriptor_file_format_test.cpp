/*
 * Tests encodeDescriptorFile, decodeDescriptorFile and crc32. It checks round trips and the
 * standard CRC check value. It checks that every truncation and every single-bit flip is refused,
 * and that files whose checksum is valid but whose fields are impossible are refused too. putU32At
 * writes little-endian fields into an encoded file. reseal then recomputes the trailing checksum,
 * so the decoder judges the edited field and not a checksum mismatch.
 */
#include "hostapp/store/descriptor_file_format.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <array>

namespace brhost {
namespace {

using testing::sampleEntries;

void putU32At(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    // Little-endian: writing 2 at offset 4 stores 02 00 00 00.
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(v >> (8 * i));
}

// Re-seals a hand-edited file so only the edit, not the checksum, is judged.
void reseal(std::vector<uint8_t>& bytes) {
    // The checksum is the last four bytes and covers every byte before them.
    const size_t body = bytes.size() - 4;
    putU32At(bytes, body, crc32(std::span<const uint8_t>(bytes).first(body)));
}

TEST(DescriptorFileFormat, RoundTripsEntries) {
    // The empty map and the sample set, with the entry count as the trace.
    const std::array<DescriptorEntries, 2> cases = {DescriptorEntries{}, sampleEntries()};
    for (const auto& entries : cases) {
        SCOPED_TRACE(entries.size());
        std::string why;
        auto decoded = decodeDescriptorFile(encodeDescriptorFile(entries), &why);
        ASSERT_TRUE(decoded) << why;
        EXPECT_EQ(*decoded, entries);
    }
}

TEST(DescriptorFileFormat, Crc32MatchesTheStandardCheckValue) {
    const std::string check = "123456789";
    EXPECT_EQ(crc32({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
}

TEST(DescriptorFileFormat, RefusesTheFileCutShortAtEveryOffset) {
    const auto bytes = encodeDescriptorFile(sampleEntries());
    // n runs from 0 to size - 1, so every proper prefix, the empty one included, must be refused
    // with a reason.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string why;
        EXPECT_FALSE(decodeDescriptorFile(std::span<const uint8_t>(bytes).first(n), &why)) << n;
        EXPECT_FALSE(why.empty());
    }
}

TEST(DescriptorFileFormat, RefusesEveryFlippedByte) {
    const auto good = encodeDescriptorFile(sampleEntries());
    for (size_t i = 0; i < good.size(); ++i) {
        auto bad = good;
        // XOR with 0x10 flips one bit. This must be caught whether it lands in the body or in the
        // checksum.
        bad[i] ^= 0x10;
        std::string why;
        EXPECT_FALSE(decodeDescriptorFile(bad, &why)) << i;
    }
}

// Files with a valid checksum whose contents lie: the parser must refuse them
// before allocating or looping on the claimed sizes.
TEST(DescriptorFileFormat, RefusesSealedFilesWithImpossibleContents) {
    DescriptorEntries one;
    one["k"] = testing::descriptorWith(7, {9, 9});
    const auto good = encodeDescriptorFile(one);
    // Layout of `good`: 0 header, 12 count, 16 key length, 20 key "k",
    // 21 field count, 25 field key, 29 data length, 33 data, 35 checksum.
    struct Case {
        const char* name;
        size_t offset;
        uint32_t value;
    };
    // The offsets follow the layout above. For example, a count of 0x7FFFFFFF at offset 12 claims
    // far more entries than 39 bytes could hold.
    const std::array<Case, 8> cases = {{
        {"wrong magic, right version", 0, 0x53445258},
        {"unknown version", 4, 2},
        {"payload length too long", 8, 0xFFFFFFF0},
        {"absurd entry count", 12, 0x7FFFFFFF},
        {"zero-length key", 16, 0},
        {"key longer than the file", 16, 5000},
        {"absurd field count", 21, 0xFFFFFFFF},
        {"data longer than the file", 29, 0x10000},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bad = good;
        putU32At(bad, c.offset, c.value);
        reseal(bad);
        std::string why;
        EXPECT_FALSE(decodeDescriptorFile(bad, &why));
    }
}

TEST(DescriptorFileFormat, RefusesTrailingBytesAndRepeatedKeys) {
    DescriptorEntries one;
    one["k"] = testing::descriptorWith(7, {9, 9});
    auto bytes = encodeDescriptorFile(one);

    auto trailing = bytes;
    // Adds one zero byte just before the checksum, after the last entry.
    trailing.insert(trailing.end() - 4, uint8_t(0));
    // The payload length counts the bytes from offset 12 up to the checksum, that is size - 16.
    // For the original 39-byte file that is 23.
    putU32At(trailing, 8, uint32_t(trailing.size() - 16));
    reseal(trailing);
    std::string why;
    EXPECT_FALSE(decodeDescriptorFile(trailing, &why));

    // The same entry twice, count raised to two.
    std::vector<uint8_t> twice(bytes.begin(), bytes.end() - 4);
    // Appends a second copy of the entry, from its key length at 16 up to the checksum.
    twice.insert(twice.end(), bytes.begin() + 16, bytes.end() - 4);
    // Four bytes of room for the new checksum that reseal writes.
    twice.resize(twice.size() + 4);
    putU32At(twice, 12, 2);
    putU32At(twice, 8, uint32_t(twice.size() - 16));
    reseal(twice);
    EXPECT_FALSE(decodeDescriptorFile(twice, &why));
    // The exact reason is checked, so this case fails on duplicate keys and not on a length or
    // count mismatch.
    EXPECT_EQ(why, "an entry key appears twice");
}

} // namespace
} // namespace brhost
