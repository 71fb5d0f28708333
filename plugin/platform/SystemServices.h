// Operating-system services: time, files, the host's module name and debug
// output. Each is named by what it does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Milliseconds since an arbitrary start, wrapping at 2^32: the host's
// clock when it offers one, otherwise the system's monotonic clock.
uint32_t TickCount();

// The names (not paths) of the regular files in folder whose names end with
// suffix (compared without regard to ASCII case), sorted. A folder written
// with backslashes is read as the same path with slashes. Empty when the
// folder cannot be read.
std::vector<std::string> FindFiles(std::string_view folder, std::string_view suffix);

// The path of the host process's main module as the host reports it
// (backslash separated); the executable's own path when the host does not say.
std::string HostModuleFileName();

// One line for the debugger: the host's debug output, or standard error.
void DebugOutput(const char* text) noexcept;

} // namespace platform
