// Item ids of the About box (dialog 16003).
#pragma once

#include <cstdint>

namespace AboutItem {

enum : int32_t {
    kOk = 1,
    // Not in the template: what Escape and the close box answer.
    kCancel = 2,
    kMakerButton = 1080,
    kPicture = 1081,
};

} // namespace AboutItem
