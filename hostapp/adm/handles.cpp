/*
 * A process-wide set of addresses backs the handle checks. Registering an address twice adds
 * nothing, so one unregister drops it.
 */
#include "hostapp/adm/handles.h"

#include <unordered_set>

namespace brhost::adm {
namespace {
std::unordered_set<const void*>& liveObjects() {
    static std::unordered_set<const void*> objects;
    return objects;
}
} // namespace

void registerLive(const void* object) { liveObjects().insert(object); }
void unregisterLive(const void* object) { liveObjects().erase(object); }
bool isLive(const void* object) { return object && liveObjects().count(object) != 0; }

} // namespace brhost::adm
