// A small test plug-in: its own dialog templates, string lists, bitmaps and
// cursor behind a resource lookup, handed to the host as a loaded plug-in.
#pragma once

#include "hostapp/app/loaded_plugin.h"

namespace admtest {

// Dialog 500: one item of every kind. Ids:
enum : int32_t {
    kDialogAll = 500,
    kDialogSmall = 501,     // OK (1), Cancel (2), user item 10
    kDialogNoDefault = 502, // push buttons 1 and 3 only
    kDialogHuge = 503,      // wider than any window the host makes
    kOk = 1,
    kCancel = 2,
    kPush = 3,
    kCheck = 4,
    kRadioA = 5,
    kRadioB = 6,
    kText = 7,
    kNumber = 8,
    kStatic = 9,
    kPicture = 10,
    kUser = 11,
    kScroll = 12,
    kSlider = 13,
    kList = 14,
    kFrame = 15,
    kHidden = 16,
    kDisabled = 17,
    kRightText = 18,
    kStrings = 16100,
    kBitmap = 100,
    kCursor = 16100,
};

// The bitmap's pixels: 4 x 2, left half red, right half blue.
inline constexpr uint32_t kBitmapRed = 0xFFFF0000u;
inline constexpr uint32_t kBitmapBlue = 0xFF0000FFu;

brhost::LoadedPlugin* testPlugin();
BrPluginRef testPluginRef();

} // namespace admtest
