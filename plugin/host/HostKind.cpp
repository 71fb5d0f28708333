/*
 * Tells the host editor from its module file name, keeps the current call's kind in a static, and
 * maps each kind to its lowest supported major version.
 */
#include "host/HostKind.h"

namespace host {

namespace {
HostKind gHostKind = HostKind::FullEditor;
}

std::optional<HostKind> HostKindFromModulePath(std::string_view path) {
    const std::size_t slash = path.rfind('\\');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name == "Photoshop.exe") return HostKind::FullEditor;
    if (name == "PhotoshopElementsEditor.exe") return HostKind::ElementsEditor;
    return std::nullopt;
}

HostKind CurrentHostKind() { return gHostKind; }

void SetCurrentHostKind(HostKind kind) { gHostKind = kind; }

// The full editor needs major 8 or later; the elements editor needs 4 or later.
int MinimumMajorVersion(HostKind kind) { return kind == HostKind::FullEditor ? 8 : 4; }

} // namespace host
