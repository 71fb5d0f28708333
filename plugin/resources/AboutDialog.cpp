// Dialog 16003, the About box: the 350 x 218 pixel picture across the top
// (234 x 125 units), the product line under it, then the maker's button
// and OK.
#include "resources/AboutItems.h"
#include "resources/DialogItems.h"
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"

#include <array>

namespace resources {
namespace {

constexpr std::array kItems{
    Picture(AboutItem::kPicture, kAboutPictureBitmapId, 0, 0, 234, 125),
    Item(kUnaddressed, BR_ITEM_STATIC_TEXT, "Brindel - Professional v1.4.2", 7, 131, 160, 8),
    Item(AboutItem::kMakerButton, BR_ITEM_PUSH_BUTTON, "Quenby", 7, 145, 50, 14),
    Item(AboutItem::kOk, BR_ITEM_DEFAULT_BUTTON, "OK", 177, 145, 50, 14),
};

constexpr BrDialogTemplate kDialog{"About Brindel - Professional Edition",
                                   kDialogFont,
                                   kDialogFontSize,
                                   60,
                                   40,
                                   234,
                                   166,
                                   int32_t(kItems.size()),
                                   kItems.data()};

} // namespace

const BrDialogTemplate& AboutDialog() { return kDialog; }

} // namespace resources
