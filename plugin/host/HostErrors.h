// How failures are thrown inside the plug-in, one name per kind, so a
// catch site and a throw site cannot disagree on the type:
//   host suite errors       uint32_t four-character code
//   refused memory blocks   int16_t  -108 (host::kOutOfMemory)
//   misuse of host items    uint32_t 'PARM'
//   invalid control set-ups int32_t  -50
// Support-library failures are SException objects (Support/SException.h).
#pragma once

#include "brindel/types.h"

#include <cstdint>

// The code thrown for misuse of host items (binding one twice, a missing item).
inline constexpr uint32_t kItemMisuse = BR_FOURCC('P', 'A', 'R', 'M');
// The code a suite lookup fails with when there is no basic suite.
inline constexpr uint32_t kNoBasicSuiteError = BR_FOURCC('P', 'a', 'r', 'm');
// The code an invalid control set-up is thrown as.
inline constexpr int32_t kBadControlSetup = -50;

[[noreturn]] inline void ThrowSuiteError(uint32_t code) { throw code; }
[[noreturn]] inline void ThrowItemMisuse() { throw kItemMisuse; }
[[noreturn]] inline void ThrowBadControlSetup() { throw kBadControlSetup; }
// A block the host refused (host::kOutOfMemory), or no basic suite to ask
// (host::kNoBasicSuite).
[[noreturn]] inline void ThrowBlockRefused(int16_t code) { throw code; }
