/*
 * Routes object storage through the host's basic suite: the current call's suite is kept in a
 * static, and every allocation and free goes through it.
 */
#include "host/HostMemory.h"

#include "host/HostErrors.h"

namespace host {

namespace {
const BrBasicSuite* gBasicSuite = nullptr;
}

void SetCurrentBasicSuite(const BrBasicSuite* suite) { gBasicSuite = suite; }

const BrBasicSuite* CurrentBasicSuite() { return gBasicSuite; }

void* AllocateBlock(std::size_t size) {
    if (gBasicSuite == nullptr || gBasicSuite->allocateBlock == nullptr)
        ThrowBlockRefused(kNoBasicSuite);
    void* block = nullptr;
    // A host that answers success without a block has refused all the same.
    if (gBasicSuite->allocateBlock(size, &block) != BR_NO_ERR || block == nullptr)
        ThrowBlockRefused(kOutOfMemory);
    return block;
}

void FreeBlock(void* block) noexcept {
    // A null block, or no suite to return it to, is ignored, so this never throws.
    if (block == nullptr || gBasicSuite == nullptr || gBasicSuite->freeBlock == nullptr) return;
    gBasicSuite->freeBlock(block);
}

} // namespace host
