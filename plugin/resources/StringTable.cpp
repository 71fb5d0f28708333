// The string table. Strings are numbered in groups of consecutive ids
// (16100, 16200, ...). The host reads entry (id, index), which is the string
// numbered id + index: callers ask either for (16300 + n, 0) or for
// (16200, n), so every numbered string heads a list running to the end of
// its group, and an index past that end finds nothing.
#include "resources/StringTable.h"

#include "resources/ResourceIds.h"

#include <array>
#include <cstddef>

namespace resources {
namespace {

// The maker's support page, then its home page.
constexpr const char* kWebPages[] = {
    "https://quenby.example/brindel/support",
    "https://quenby.example/",
};

// Labels of the palette settings and results.
constexpr const char* kPaletteLabels[] = {
    "Between:",        // 16200
    "From:",           // 16201
    "Contrast Range:", // 16202
    "Proportional:",   // 16203
    "Range:",          // 16204
    "Proportion:",     // 16205
    "Auto",            // 16206
};

// Names of the six sort orders, outermost axis of the walk first.
constexpr const char* kSortOrderNames[] = {"HVC", "HCV", "CHV", "CVH", "VCH", "VHC"};

constexpr const char* kSortOrderLabel[] = {"Palette sort order: %s"};

struct NumberedList {
    int32_t id;
    BrStringList list;
};

template <size_t N>
constexpr std::array<NumberedList, N> ListsOf(int32_t firstId, const char* const (&strings)[N]) {
    std::array<NumberedList, N> lists{};
    for (size_t k = 0; k < N; ++k) lists[k] = {firstId + int32_t(k), {int32_t(N - k), strings + k}};
    return lists;
}

constexpr auto kWebPageLists = ListsOf(kWebPageStrings, kWebPages);
constexpr auto kPaletteLabelLists = ListsOf(kPaletteLabelStrings, kPaletteLabels);
constexpr auto kSortOrderNameLists = ListsOf(kSortOrderNameStrings, kSortOrderNames);
constexpr auto kSortOrderLabelLists = ListsOf(kSortOrderLabelString, kSortOrderLabel);

template <size_t N> const BrStringList* Find(const std::array<NumberedList, N>& lists, int32_t id) {
    for (const NumberedList& numbered : lists)
        if (numbered.id == id) return &numbered.list;
    return nullptr;
}

} // namespace

const BrStringList* FindStringList(int32_t id) {
    if (const BrStringList* list = Find(kWebPageLists, id)) return list;
    if (const BrStringList* list = Find(kPaletteLabelLists, id)) return list;
    if (const BrStringList* list = Find(kSortOrderNameLists, id)) return list;
    return Find(kSortOrderLabelLists, id);
}

} // namespace resources
