// Item ids of the colour libraries window (dialog 16002).
#pragma once

#include <cstdint>

namespace LibrariesItem {

enum : int32_t {
    kOk = 1,
    kCancel = 2,
    kPicker = 1000,
    kSelectedColor = 1001,
    kBookPopup = 1002,
    kPageSlider = 1003,
    kColorList = 1004,
    kBookLabel = 1005,
    kTypeToSelectHint = 1006,
    // Readout values; 1035 stays empty for Lab books.
    kFirstReadoutValue = 1032,
    kLastReadoutValue = 1035,
    kGamutWarningIcon = 1042,
    kGamutWarningSwatch = 1043,
    kWebWarningIcon = 1044,
    kWebWarningSwatch = 1045,
    // Readout labels ("C:" ... or "L:" ...).
    kFirstReadoutLabel = 1057,
    kLastReadoutLabel = 1060,
};

} // namespace LibrariesItem
