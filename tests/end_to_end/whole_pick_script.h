// A pick that walks every window path a user takes: two channels (each a
// new selector), a palette created and its sort order changed, a quick
// swatch loaded, the libraries window with a book chosen, back to the
// picker, the palette saved, OK.
#pragma once

#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"

#include <cstdint>
#include <string>

namespace brtest {

inline std::string WholePickScript(const std::string& palettePath) {
    const auto step = [](const char* verb, int32_t item, const std::string& rest = "") {
        return std::string(verb) + " " + std::to_string(item) + (rest.empty() ? "" : " " + rest) +
               "\n";
    };
    constexpr int32_t kCvhOrderIcon = PickerItem::kFirstSortIcon + 3;
    constexpr int32_t kSampleBook = 2;
    return "wait Brindel\n" + step("click", PickerItem::kRedRadio) +
           step("click", PickerItem::kHvcHueRadio) + step("click", PickerItem::kCreatePalette) +
           step("click", kCvhOrderIcon) + step("click", PickerItem::kQuickSwatches, "73 11") +
           step("click", PickerItem::kColorLibraries) + "wait Libraries\n" +
           step("choose", LibrariesItem::kBookPopup, std::to_string(kSampleBook)) +
           step("click", LibrariesItem::kPicker) + "wait Brindel\nsave " + palettePath + "\n" +
           step("click", PickerItem::kSavePalette) + step("click", PickerItem::kOk);
}

} // namespace brtest
