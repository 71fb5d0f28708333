/*
 * Derives the install folder from the executable's path, read through /proc/self/exe, two folders
 * up.
 */
#include "hostapp/app/install_folder.h"

namespace brhost {

std::filesystem::path defaultInstallFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path prefix = exe.parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share" / "brindel";
    // share/brindel wins only if host-install is absent and it exists; otherwise host-install,
    // even when missing.
    if (!std::filesystem::exists(prefix / "host-install", ec) &&
        std::filesystem::exists(installed, ec))
        return installed;
    return prefix / "host-install";
}

} // namespace brhost
