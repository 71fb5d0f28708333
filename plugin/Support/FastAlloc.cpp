#include "Support/FastAlloc.h"

#include "Support/SException.h"

#include <cstdlib>
#include <cstring>

namespace FastAlloc {

namespace {

// Each block carries its requested size in front, so Size answers exactly
// what was asked for (the C heap only knows a rounded-up usable size) and
// element counts derived from it are exact. The header keeps the payload
// aligned for any type.
constexpr std::size_t kHeader = alignof(std::max_align_t) > sizeof(std::size_t)
                                    ? alignof(std::max_align_t)
                                    : sizeof(std::size_t);
constexpr std::size_t kLargest = static_cast<std::size_t>(PTRDIFF_MAX) - kHeader;

constexpr const char* kLocation = "Support\\FastAlloc";
constexpr int32_t kAllocateLine = 57;
constexpr int32_t kAllocateZeroedLine = 71;

long gAllocationsUntilFailure = 0;

// True when fault injection refuses this allocation.
bool Refused() {
    if (gAllocationsUntilFailure <= 0) return false;
    return --gAllocationsUntilFailure == 0;
}

unsigned char* HeaderOf(const void* block) {
    return static_cast<unsigned char*>(const_cast<void*>(block)) - kHeader;
}

void* Finish(void* raw, std::size_t n) {
    std::memcpy(raw, &n, sizeof n);
    return static_cast<unsigned char*>(raw) + kHeader;
}

} // namespace

void* Allocate(std::size_t n) {
    void* raw = n <= kLargest && !Refused() ? std::malloc(kHeader + n) : nullptr;
    if (raw == nullptr) throw SMemoryException(nullptr, kLocation, kAllocateLine, 0);
    return Finish(raw, n);
}

void* AllocateZeroed(std::size_t n) {
    void* raw = n <= kLargest && !Refused() ? std::calloc(1, kHeader + n) : nullptr;
    if (raw == nullptr) throw SMemoryException(nullptr, kLocation, kAllocateZeroedLine, 0);
    return Finish(raw, n);
}

void Free(void* block) {
    if (block != nullptr) std::free(HeaderOf(block));
}

std::size_t Size(const void* block) {
    if (block == nullptr) return 0;
    std::size_t n;
    std::memcpy(&n, HeaderOf(block), sizeof n);
    return n;
}

void* Grow(void* block, std::size_t n) {
    if (block == nullptr) return nullptr;
    const std::size_t old = Size(block);
    if (old >= n) return block;
    void* grown = Allocate(n);
    std::memcpy(grown, block, old);
    Free(block);
    return grown;
}

void FailAllocationAfter(long n) { gAllocationsUntilFailure = n > 0 ? n : 0; }

void Fill(void* destination, std::size_t n, uint8_t value) {
    if (destination != nullptr && n > 0) std::memset(destination, value, n);
}

} // namespace FastAlloc
