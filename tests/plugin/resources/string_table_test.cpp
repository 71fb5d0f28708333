#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the host's (id, index) lookup answers, or "<none>".
std::string Lookup(int32_t id, int32_t index) {
    const BrStringList* list = resources::FindStringList(id);
    if (!list || index < 0 || index >= list->count) return "<none>";
    return list->strings[index];
}

struct StringCase {
    int32_t number;
    const char* text;
};

const StringCase kStrings[] = {
    {16100, "https://quenby.example/brindel/support"},
    {16101, "https://quenby.example/"},
    {16200, "Between:"},
    {16201, "From:"},
    {16202, "Contrast Range:"},
    {16203, "Proportional:"},
    {16204, "Range:"},
    {16205, "Proportion:"},
    {16206, "Auto"},
    {16300, "HVC"},
    {16301, "HCV"},
    {16302, "CHV"},
    {16303, "CVH"},
    {16304, "VCH"},
    {16305, "VHC"},
    {16400, "Palette sort order: %s"},
};

// Callers read a string either as its own id with index 0 or as an offset
// from the first id of its group; both must answer the same text.
TEST(StringTable, EveryStringAnswersByItsNumberAndByOffsetInItsGroup) {
    for (const StringCase& c : kStrings) {
        SCOPED_TRACE(c.number);
        const int32_t group = c.number / 100 * 100;
        EXPECT_EQ(Lookup(c.number, 0), c.text);
        EXPECT_EQ(Lookup(group, c.number - group), c.text);
    }
}

TEST(StringTable, ListsEndWithTheirGroup) {
    const struct {
        int32_t id;
        int32_t count;
    } ends[] = {{16100, 2}, {16101, 1}, {16200, 7}, {16206, 1}, {16300, 6}, {16303, 3}, {16400, 1}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.id);
        const BrStringList* list = resources::FindStringList(end.id);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count, end.count);
        for (int32_t i = 0; i < list->count; ++i) EXPECT_NE(list->strings[i], nullptr);
    }
}

TEST(StringTable, UnknownIdsFindNothing) {
    for (int32_t id : {0, 100, 16000, 16099, 16102, 16199, 16207, 16306, 16401, 16500, -16100})
        EXPECT_EQ(resources::FindStringList(id), nullptr) << id;
}

} // namespace
