// Which host editor the plug-in runs in, told by the host process's module
// file name.
#pragma once

#include <optional>
#include <string_view>

enum class HostKind { FullEditor, ElementsEditor };

namespace host {

// The kind for a module path (backslash separated): the name after the last
// backslash, matched exactly and case-sensitively; none for any other name.
std::optional<HostKind> HostKindFromModulePath(std::string_view path);

// The kind of the host of the current call, set when the plug-in object is
// created; the full editor until then.
HostKind CurrentHostKind();
void SetCurrentHostKind(HostKind kind);

// The lowest major version the plug-in runs on, per kind.
int MinimumMajorVersion(HostKind kind);

} // namespace host
