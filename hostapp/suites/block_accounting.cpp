/*
 * Tracks each malloc'd block with its requested size, so free accepts only pointers allocate
 * handed out and the destructor frees whatever the plug-in left. allocations_ counts every
 * request, refused ones included, and failAt_ picks the single request to refuse.
 */
#include "hostapp/suites/block_accounting.h"

#include <cstdlib>

namespace brhost {

BlockAccounting::~BlockAccounting() {
    for (auto& [block, size] : live_) std::free(block);
}

BrErr BlockAccounting::allocate(size_t size, void** block) {
    if (!block) return BR_ERR_BAD_PARAMETER;
    *block = nullptr;
    // Counted before the failure check, so refused requests advance the count too.
    ++allocations_;
    if (failAt_ != 0 && allocations_ == failAt_) {
        ++refusals_;
        return BR_ERR_NO_MEMORY;
    }
    // A zero-byte request still gets a distinct block the plug-in can free.
    void* p = std::malloc(size ? size : 1);
    if (!p) return BR_ERR_NO_MEMORY;
    // The requested size is kept, 0 for a zero-byte request, so liveBytes sums requested rather
    // than allocated bytes.
    live_.emplace(p, size);
    *block = p;
    return BR_NO_ERR;
}

BrErr BlockAccounting::free(void* block) {
    if (!block) return BR_NO_ERR;
    auto it = live_.find(block);
    if (it == live_.end()) return BR_ERR_BAD_PARAMETER;
    live_.erase(it);
    std::free(block);
    return BR_NO_ERR;
}

// After 5 allocations, failAllocation(2) sets failAt_ to 7: the sixth succeeds and the seventh is
// refused. The count keeps rising afterwards, so that refusal happens once.
void BlockAccounting::failAllocation(uint64_t n) { failAt_ = n == 0 ? 0 : allocations_ + n; }

size_t BlockAccounting::liveBytes() const {
    size_t total = 0;
    for (const auto& entry : live_) total += entry.second;
    return total;
}

} // namespace brhost
