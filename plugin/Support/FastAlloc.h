// Raw, resizable storage from the process heap. Objects come from the host's
// basic suite instead; these routines serve storage whose size changes, such
// as the element blocks of DynaArray. Failures throw SMemoryException.
#pragma once

#include <cstddef>
#include <cstdint>

namespace FastAlloc {

// A block of n bytes (n may be 0). Throws SMemoryException when the heap refuses.
void* Allocate(std::size_t n);

// A block of n zero bytes. Throws SMemoryException when the heap refuses.
void* AllocateZeroed(std::size_t n);

// Releases a block from these routines; nullptr is ignored.
void Free(void* block);

// The size the block was allocated with; 0 for nullptr.
std::size_t Size(const void* block);

// nullptr for a missing block; the block itself when it already holds n
// bytes; otherwise a new block of n bytes holding the old contents (the old
// block is freed). Throws SMemoryException when the heap refuses.
void* Grow(void* block, std::size_t n);

// Sets n bytes at destination to value.
void Fill(void* destination, std::size_t n, uint8_t value);

// Fault injection for tests of the failure paths: the n-th allocation from
// now (1 = the next) is refused as if the heap were exhausted; 0 turns it off.
void FailAllocationAfter(long n);

} // namespace FastAlloc
