// Where a command's result goes: "-" is standard output; any other path is
// written through a temporary file in the same folder that is flushed to
// disk and then renamed over the target, so a failure (no such folder, no
// permission, disk full) leaves no partial file and an existing file as
// it was.
#pragma once

#include <string>
#include <string_view>

namespace brindel {

// False, with a one-line reason naming the path, when it cannot be written.
bool WriteOutput(const std::string& target, std::string_view bytes, std::string* error);

} // namespace brindel
