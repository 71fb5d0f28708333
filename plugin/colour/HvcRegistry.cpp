/*
 * Keeps the process-wide vector of HVC models that handles index, republishing its data pointer
 * and length after each create or release for the inline FindHvcSpace. Released slots become
 * nullptr so other handles keep their index; when all are null the vector is deleted and numbering
 * restarts at 0.
 */
#include "colour/HvcRegistry.h"

#include "colour/HVCSpace.h"
#include "host/HostProcedureGuard.h"

#include <memory>
#include <vector>

namespace hvc_registry {
HVCSpace* const* gSlots = nullptr;
int32_t gSlotCount = 0;
} // namespace hvc_registry

namespace {

// Owns the models; created by the first CreateHvcSpace, deleted when a
// release leaves it empty (which restarts the numbering at 0).
std::vector<HVCSpace*>* gRegistry = nullptr;

// Needed after every change: push_back may reallocate the vector, which would leave the published
// pointer stale.
void Publish() {
    hvc_registry::gSlots = gRegistry != nullptr ? gRegistry->data() : nullptr;
    hvc_registry::gSlotCount = gRegistry != nullptr ? static_cast<int32_t>(gRegistry->size()) : 0;
}

void DeleteIfEmpty() {
    if (gRegistry == nullptr) return;
    for (HVCSpace* s : *gRegistry)
        if (s != nullptr) return;
    delete gRegistry;
    gRegistry = nullptr;
}

} // namespace

int32_t CreateHvcSpace() {
    const int32_t handle = host::GuardedCall<int32_t>(-1, [] {
        auto space = std::make_unique<HVCSpace>();
        if (gRegistry == nullptr) gRegistry = new std::vector<HVCSpace*>();
        if (gRegistry->size() >= static_cast<std::size_t>(INT32_MAX)) throw std::bad_alloc();
        gRegistry->push_back(space.get());
        space.release();
        return static_cast<int32_t>(gRegistry->size() - 1);
    });
    // A failed first creation may leave an empty vector behind; this removes it.
    if (handle < 0) DeleteIfEmpty();
    Publish();
    return handle;
}

void ReleaseHvcSpace(int32_t handle) {
    if (gRegistry == nullptr) return;
    if (handle >= 0 && static_cast<std::size_t>(handle) < gRegistry->size()) {
        delete (*gRegistry)[handle];
        (*gRegistry)[handle] = nullptr;
    }
    DeleteIfEmpty();
    Publish();
}
