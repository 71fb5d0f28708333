// A device context: the host's handle on an item's window for drawing pixels
// into it. It draws with the painter of the item's paint in progress.
#pragma once

#include "brindel/pixel_map.h"

class QPainter;

namespace brhost::adm {

class ItemWidget;

struct DeviceContext {
    ItemWidget* item = nullptr;
    QPainter* painter = nullptr;
};

DeviceContext* toDeviceContext(BrDeviceContext context);

} // namespace brhost::adm
