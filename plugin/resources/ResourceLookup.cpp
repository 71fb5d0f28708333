// The module's one resource lookup, exported for the host. It answers data
// owned by the module for as long as the module stays loaded.
#include "resources/ResourceLookup.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "resources/PropertyList.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <type_traits>

// This fails the build if the exported function's signature drifts from BrFindResourceProc, the
// pointer type through which it is called.
static_assert(std::is_same_v<decltype(&BrindelFindResource), BrFindResourceProc>);

namespace {

// The size reported is sizeof(T), the struct alone, not any strings or items it points to. A null
// size pointer is allowed.
template <typename T> const void* Found(const T* resource, uint32_t* size) {
    if (resource && size) *size = uint32_t(sizeof(T));
    return resource;
}

// The property list is the only type answered as raw bytes with their exact length. An unknown
// type finds nothing.
const void* Find(uint32_t type, int32_t id, uint32_t* size) {
    switch (type) {
    case BR_RESOURCE_PIPL: {
        if (id != resources::kPropertyListId) return nullptr;
        const auto bytes = resources::PropertyList();
        if (size) *size = uint32_t(bytes.size());
        return bytes.data();
    }
    case BR_RESOURCE_DIALOG: return Found(resources::FindDialogTemplate(id), size);
    case BR_RESOURCE_STRINGS: return Found(resources::FindStringList(id), size);
    case BR_RESOURCE_BITMAP: return Found(resources::FindBitmap(id), size);
    case BR_RESOURCE_CURSOR: return Found(resources::FindCursor(id), size);
    default: return nullptr;
    }
}

} // namespace

BR_EXPORT const void* BrindelFindResource(uint32_t type, int32_t id, uint32_t* size) {
    const void* resource = Find(type, id, size);
    // Find may return null without touching *size, so a miss reports 0 rather than whatever the
    // caller left there.
    if (!resource && size) *size = 0;
    return resource;
}
