// Dialog 16002, the colour libraries window: the book popup across the top,
// the colour list with its page slider on the left, the selected colour,
// the two warnings and the readout in the middle, the buttons on the right.
// The list is 149 units (260 pixels) high, so a page of 8 colours gets rows
// of 32 pixels.
#include "resources/DialogItems.h"
#include "resources/DialogTemplates.h"
#include "resources/LibrariesItems.h"
#include "resources/ResourceIds.h"

#include <array>

namespace resources {
namespace {

constexpr int32_t kText = BR_ITEM_STATIC_TEXT;
constexpr int32_t kUser = BR_ITEM_USER;

constexpr std::array kItems{
    Item(LibrariesItem::kOk, BR_ITEM_DEFAULT_BUTTON, "OK", 238, 7, 61, 14),
    Item(LibrariesItem::kCancel, BR_ITEM_PUSH_BUTTON, "Cancel", 238, 24, 61, 14),
    Item(LibrariesItem::kPicker, BR_ITEM_PUSH_BUTTON, "Picker", 238, 43, 61, 14),
    Item(LibrariesItem::kBookLabel, kText, "Book:", 7, 9, 22, 8),
    Item(LibrariesItem::kBookPopup, BR_ITEM_POPUP_LIST, nullptr, 30, 7, 199, 12),
    Item(LibrariesItem::kColorList, kUser, nullptr, 7, 25, 118, 149),
    Item(LibrariesItem::kPageSlider, kUser, nullptr, 128, 25, 24, 149),
    Item(LibrariesItem::kSelectedColor, kUser, nullptr, 160, 25, 51, 47),
    Picture(LibrariesItem::kGamutWarningIcon, kGamutWarningBitmapId, 215, 25, 10, 9),
    Item(LibrariesItem::kGamutWarningSwatch, kUser, nullptr, 215, 35, 10, 9),
    Picture(LibrariesItem::kWebWarningIcon, kWebWarningBitmapId, 215, 52, 10, 9),
    Item(LibrariesItem::kWebWarningSwatch, kUser, nullptr, 215, 62, 10, 9),
    // Readout: labels and values are filled in once a book is chosen.
    Item(LibrariesItem::kFirstReadoutLabel, kText, nullptr, 160, 82, 10, 8),
    Item(LibrariesItem::kFirstReadoutLabel + 1, kText, nullptr, 160, 96, 10, 8),
    Item(LibrariesItem::kFirstReadoutLabel + 2, kText, nullptr, 160, 110, 10, 8),
    Item(LibrariesItem::kLastReadoutLabel, kText, nullptr, 160, 124, 10, 8),
    Item(LibrariesItem::kFirstReadoutValue, kText, nullptr, 172, 82, 30, 8),
    Item(LibrariesItem::kFirstReadoutValue + 1, kText, nullptr, 172, 96, 30, 8),
    Item(LibrariesItem::kFirstReadoutValue + 2, kText, nullptr, 172, 110, 30, 8),
    Item(LibrariesItem::kLastReadoutValue, kText, nullptr, 172, 124, 30, 8),
    Item(LibrariesItem::kTypeToSelectHint, kText,
         "Type a color name to select it in the color list.", 160, 142, 72, 32),
};

constexpr BrDialogTemplate kDialog{
    "Color Libraries",      kDialogFont,  kDialogFontSize, 34, 40, 306, 181,
    int32_t(kItems.size()), kItems.data()};

} // namespace

const BrDialogTemplate& LibrariesDialog() { return kDialog; }

} // namespace resources
