// The memory blocks the basic suite hands out, counted so the host can report
// what a plug-in never freed, and refusable one at a time so tests can walk
// every allocation-failure point.
#pragma once

#include "brindel/types.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace brhost {

class BlockAccounting {
public:
    ~BlockAccounting();

    // A block of size bytes, or '!MEM' with *block null when the allocation
    // is the one chosen to fail or the heap refuses.
    BrErr allocate(size_t size, void** block);
    // Frees a block from allocate; null is ignored; anything else is refused
    // (answering an error) rather than handed to the heap.
    BrErr free(void* block);

    // Refuses the n-th allocation from now on (1 = the next); 0 refuses none.
    void failAllocation(uint64_t n);

    uint64_t allocations() const { return allocations_; }
    // Requests answered '!MEM' because they were the one chosen to fail.
    uint64_t refusals() const { return refusals_; }
    size_t liveBlocks() const { return live_.size(); }
    size_t liveBytes() const;

private:
    std::unordered_map<void*, size_t> live_;
    uint64_t allocations_ = 0;
    uint64_t failAt_ = 0;
    uint64_t refusals_ = 0;
};

} // namespace brhost
