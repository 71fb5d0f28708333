// Ids of the resources compiled into the module, named for the code that
// asks the host for them (dialogs, strings, cursor) and for the templates
// that name bitmaps.
#pragma once

#include "brindel/resources.h"

#include <cstdint>

namespace resources {

inline constexpr int32_t kPropertyListId = BR_PIPL_ID;

inline constexpr int32_t kPickerDialogId = 16001;
inline constexpr int32_t kLibrariesDialogId = 16002;
inline constexpr int32_t kAboutDialogId = 16003;

inline constexpr int32_t kEyedropperCursorId = 16100;

inline constexpr int32_t kLogoBitmapId = 100;
inline constexpr int32_t kHvcWarningBitmapId = 102;   // circular sign
inline constexpr int32_t kWebWarningBitmapId = 103;   // cube
inline constexpr int32_t kGamutWarningBitmapId = 104; // triangle
inline constexpr int32_t kAboutPictureBitmapId = 105;
inline constexpr int32_t kFirstSortIconBitmapId = 106; // 106..111, one per sort order
inline constexpr int32_t kSortIconCount = 6;
inline constexpr int32_t kHelpIconBitmapId = 112;

// String table: read as (id, index); the string numbered id + index answers.
inline constexpr int32_t kWebPageStrings = 16100; // + 0 support page, + 1 home page
inline constexpr int32_t kPaletteLabelStrings = 16200;
inline constexpr int32_t kSortOrderNameStrings = 16300; // + order
inline constexpr int32_t kSortOrderLabelString = 16400; // "Palette sort order: %s"

} // namespace resources
