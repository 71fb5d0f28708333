// The module's bitmaps and its cursor, painted at first use.
#ifndef BRINDEL_RESOURCES_BITMAPS_H
#define BRINDEL_RESOURCES_BITMAPS_H

#include "brindel/resources.h"

namespace resources {

// The bitmap of that id, or null.
const BrBitmap* FindBitmap(int32_t id);
// The cursor of that id, or null.
const BrCursor* FindCursor(int32_t id);

} // namespace resources

#endif
