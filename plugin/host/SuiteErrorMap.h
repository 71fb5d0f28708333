// The result codes the entry point reports for host suite errors.
#pragma once

#include <cstdint>

namespace host {

// The 16-bit result code for a host suite error: the listed value, or -50
// for a code the map does not list.
int16_t ResultForSuiteError(uint32_t error);

} // namespace host
