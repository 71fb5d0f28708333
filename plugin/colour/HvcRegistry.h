// The process-wide registry of HVC models. Handles count up from 0; when the
// last model is released the registry is emptied and numbering restarts.
#pragma once

#include <cstdint>

class HVCSpace;

// Builds a model from the built-in table; -1 when creation fails.
int32_t CreateHvcSpace();

// Destroys the model of a handle; an unknown handle changes nothing.
void ReleaseHvcSpace(int32_t handle);

namespace hvc_registry {
// Slot table indexed by handle (nullptr for a released handle) and its
// length. Every conversion looks its handle up, so the lookup is inline:
// one bounds check and one load.
extern HVCSpace* const* gSlots;
extern int32_t gSlotCount;
} // namespace hvc_registry

// The model of a handle, or nullptr when the handle is not registered.
inline const HVCSpace* FindHvcSpace(int32_t handle) noexcept {
    if (static_cast<uint32_t>(handle) >= static_cast<uint32_t>(hvc_registry::gSlotCount))
        return nullptr;
    return hvc_registry::gSlots[handle];
}
