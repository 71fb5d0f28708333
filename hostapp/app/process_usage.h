// What this process holds, read from /proc: for the lines a series of calls
// reports, so growth from one call to the next shows.
#pragma once

#include <cstdint>

namespace brhost {

// Open file descriptors; -1 when /proc cannot be read.
int openFileCount();
// Resident memory (VmRSS) in kB; -1 when /proc cannot be read.
int64_t residentKilobytes();

} // namespace brhost
