/*
 * Checks parsePropertyList against byte lists from PropertyListBuilder: a well-formed picker list,
 * every truncated prefix of it, lists whose count, length or value fields claim more than they
 * hold, and a list that also carries another vendor's property. The offsets patched below follow
 * the builder's little-endian layout: an 8-byte header of a zero word and the count, then each
 * property as vendor, key, zero, length and padded data.
 */
#include "hostapp/app/property_list.h"
#include "test_property_list.h"

#include <gtest/gtest.h>

#include <array>

namespace brhost {
namespace {

std::vector<uint8_t> pickerList() {
    return brtest::PropertyListBuilder()
        .word(BR_PIPL_KIND, BR_PIPL_KIND_PICKER)
        .pascal(BR_PIPL_NAME, "Brindel - Professional")
        .word(BR_PIPL_VERSION, 0x00010000)
        .cString(BR_PIPL_ENTRY_X86, "PluginMain")
        .add(BR_FOURCC('m', 'o', 'd', 'e'), {0xFF, 0xC0, 0x00, 0x00})
        .bytes();
}

TEST(PropertyList, ReadsKindNameAndEntryPoint) {
    std::string why;
    auto list = parsePropertyList(pickerList(), &why);
    ASSERT_TRUE(list) << why;
    EXPECT_EQ(list->kind, BR_PIPL_KIND_PICKER);
    EXPECT_EQ(list->name, "Brindel - Professional");
    EXPECT_EQ(list->entryPoint, "PluginMain");
}

TEST(PropertyList, RefusesTheListCutShortAtEveryOffset) {
    const auto bytes = pickerList();
    // Every strict prefix, the empty one included, must be refused.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string why;
        EXPECT_FALSE(parsePropertyList(std::span<const uint8_t>(bytes).first(n), &why)) << n;
    }
}

TEST(PropertyList, RefusesLyingLengthsAndStrings) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    auto withCount = [](uint32_t count) {
        auto b = pickerList();
        // Bytes 4 to 7 hold the property count, least significant byte first.
        for (int i = 0; i < 4; ++i) b[4 + i] = uint8_t(count >> (8 * i));
        return b;
    };
    auto withFirstLength = [](uint32_t length) {
        auto b = pickerList();
        // 8 header bytes plus vendor, key and zero words (12 bytes) reach the first property's
        // length field.
        for (int i = 0; i < 4; ++i) b[8 + 12 + i] = uint8_t(length >> (8 * i));
        return b;
    };
    // pickerList has five properties, so a count of 6 claims one past the data; 200 is a Pascal
    // length with only three characters after it.
    const std::array<Case, 6> cases = {{
        {"absurd count", withCount(0x7FFFFFFF)},
        {"one property too many", withCount(6)},
        {"length past the end", withFirstLength(0xFFFFFFF0)},
        {"Pascal length past its data",
         brtest::PropertyListBuilder().add(BR_PIPL_NAME, {200, 'a', 'b', 'c'}).bytes()},
        {"unterminated entry point",
         brtest::PropertyListBuilder().add(BR_PIPL_ENTRY_X86, {'P', 'l', 'u', 'g'}).bytes()},
        {"kind of two bytes", brtest::PropertyListBuilder().add(BR_PIPL_KIND, {'8', 'B'}).bytes()},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(parsePropertyList(c.bytes, &why));
        // Each refusal must also give a reason.
        EXPECT_FALSE(why.empty());
    }
}

TEST(PropertyList, IgnoresOtherVendorsProperties) {
    // The 'XXXX' vendor's kind comes first; the parser must skip it and take the kind from the
    // default vendor.
    auto bytes = brtest::PropertyListBuilder()
                     .add(BR_PIPL_KIND, {'M', 'F', 'B', '8'}, BR_FOURCC('X', 'X', 'X', 'X'))
                     .word(BR_PIPL_KIND, BR_PIPL_KIND_PICKER)
                     .bytes();
    std::string why;
    auto list = parsePropertyList(bytes, &why);
    ASSERT_TRUE(list) << why;
    EXPECT_EQ(list->kind, BR_PIPL_KIND_PICKER);
}

} // namespace
} // namespace brhost
