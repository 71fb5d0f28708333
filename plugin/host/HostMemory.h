// Memory for the plug-in's objects comes from the host's basic suite of the
// current call, so the host can account for (and refuse) every block.
//
// Where each allocation lives:
//   host blocks (derive from HostObject; a refusal throws -108 and the call
//   ends cleanly; the allocation-failure test refuses each in turn):
//     the plug-in object (Brindel), its incoming colour and colour state,
//     every window (Dialog_Runner and its subclasses), every control
//     (Control_Runner, Radio_Button_Group), the selectors and their update
//     checks, the colour field's and slider's pixel buffers, the book
//     catalogue (QbColorLibraries), the preferences (QbPrefs) and the
//     system-registry reader. A whole pick through both windows asks for
//     about 70 of them.
//   process heap (std::vector, std::unique_ptr, DynaArray through FastAlloc;
//   a failure throws std::bad_alloc or SMemoryException, which the guards
//   turn into the same clean end, but the host never sees the request):
//     the HVC model (HVCSpace: chroma limits, packed cells and ramps, about
//     2.1 MB, plus about 2.1 MB more while its builder runs; and the registry
//     of handles): it is built outside any call too (tests, benchmarks,
//     tools), where there is no basic suite to ask;
//     colour-book pages and the file bytes read for a book, the books the
//     catalogue found and the page slider's band colours: growable raw
//     storage whose size the files decide;
//     generated palettes and the file lists of folder searches: growable
//     vectors handed between layers by value;
//     texts (std::string) made while formatting numbers, hexadecimal and
//     paths: short-lived, sized by what they hold.
// Owners hold host-block objects in std::unique_ptr (the class's operator
// delete gives the block back); a raw pointer to a control is right only
// where the host item owns it and deletes it from its destroy procedure.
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
