// Memory for the plug-in's objects comes from the host's basic suite of the
// current call, so the host can account for (and refuse) every block.
#pragma once

#include "brindel/basic_suite.h"

#include <cstddef>
#include <cstdint>

namespace host {

// The basic suite of the call in progress; null outside a call.
void SetCurrentBasicSuite(const BrBasicSuite* suite);
const BrBasicSuite* CurrentBasicSuite();

// The codes a refused block is thrown as (16-bit values, as the host expects).
constexpr int16_t kOutOfMemory = -108;
constexpr int16_t kNoBasicSuite = -50;

// A block from the host; throws int16_t kOutOfMemory when the host refuses,
// kNoBasicSuite when there is no basic suite to ask.
void* AllocateBlock(std::size_t size);
// Gives a block back to the host; without a basic suite nothing is done.
void FreeBlock(void* block) noexcept;

} // namespace host

// Base of every object the plug-in creates with new: the storage is a host
// block. Only one base of a class may derive from it.
class HostObject {
public:
    static void* operator new(std::size_t size) { return host::AllocateBlock(size); }
    static void operator delete(void* block) noexcept { host::FreeBlock(block); }

protected:
    HostObject() = default;
    ~HostObject() = default;
};
