// Where a command's result goes.
//
// - "-", /dev/stdout, /dev/stderr, /dev/fd/N and /proc/self/fd/N: the
//   process's own descriptor, written as it stands (a pipe, a terminal, or
//   the file the shell opened), never reopened or replaced.
// - a device, a FIFO or a socket: opened and written directly; its errors
//   are reported (/dev/full: no space left on device).
// - a directory: refused.
// - a regular file, or nothing yet: written through a temporary file in
//   the same folder that is flushed to disk and then renamed over the
//   target, so a failure (no such folder, no permission, disk full) leaves
//   no partial file and an existing file as it was. An existing file keeps
//   its permission bits.
// - a symbolic link: followed to its final target, which is treated as
//   above; the link itself stays a link.
//
// A rename only ever lands on a regular file or on nothing: the target is
// looked at again right before it, and a new name is claimed with
// RENAME_NOREPLACE.
#pragma once

#include <string>
#include <string_view>

namespace brindel {

// False, with a one-line reason naming the path, when it cannot be written.
bool WriteOutput(const std::string& target, std::string_view bytes, std::string* error);

} // namespace brindel
