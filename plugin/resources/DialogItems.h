// Short constructors so each dialog's item table reads as one row per item:
// id, text or bitmap, then x, y, width, height in dialog units.
#ifndef BRINDEL_RESOURCES_DIALOGITEMS_H
#define BRINDEL_RESOURCES_DIALOGITEMS_H

#include "brindel/resources.h"

namespace resources {

// Items nobody addresses by id.
inline constexpr int32_t kUnaddressed = -1;

inline constexpr const char* kDialogFont = "MS Sans Serif";
inline constexpr int16_t kDialogFontSize = 8;

constexpr BrDialogItemTemplate Item(int32_t id, int32_t kind, const char* text, int16_t x,
                                    int16_t y, int16_t width, int16_t height, uint32_t flags = 0) {
    return BrDialogItemTemplate{id, kind, x, y, width, height, text, 0, flags};
}

constexpr BrDialogItemTemplate Picture(int32_t id, int32_t bitmapId, int16_t x, int16_t y,
                                       int16_t width, int16_t height) {
    return BrDialogItemTemplate{id, BR_ITEM_PICTURE, x, y, width, height, nullptr, bitmapId, 0};
}

} // namespace resources

#endif
