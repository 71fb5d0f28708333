/*
 * Emulates a single registry read: only the local-machine root, the install key and the
 * ApplicationPath value yield the configured folder with a trailing slash.
 */
#include "hostapp/suites/registry_lookup.h"

#include "brindel/platform_suite.h"

#include <cstring>
#include <strings.h>

namespace brhost {
namespace {

constexpr const char* kInstallKey = "SOFTWARE\\Adobe\\Photoshop\\9.0";
constexpr const char* kInstallValue = "ApplicationPath";

// Reached only after readRegistryString has rejected a null keyPath, since building a std::string
// needs a non-null pointer.
bool isInstallKey(const char* keyPath) {
    std::string key(keyPath);
    // The registry accepts a key path with a trailing separator.
    if (!key.empty() && key.back() == '\\') key.pop_back();
    return ::strcasecmp(key.c_str(), kInstallKey) == 0;
}

} // namespace

std::string applicationPathValue(const std::string& installFolder) {
    if (installFolder.empty()) return {};
    // For example, "/opt/app" becomes "/opt/app/", while "/opt/app/" is returned unchanged.
    return installFolder.back() == '/' ? installFolder : installFolder + '/';
}

bool readRegistryString(const std::string& installFolder, uint32_t rootKey, const char* keyPath,
                        const char* valueName, char* buffer, int32_t bufferSize) {
    if (!keyPath || !valueName || !buffer || bufferSize <= 0) return false;
    if (rootKey != BR_REGISTRY_LOCAL_MACHINE || !isInstallKey(keyPath) ||
        ::strcasecmp(valueName, kInstallValue) != 0)
        return false;
    const std::string value = applicationPathValue(installFolder);
    // The terminator needs room too: "/opt/app/" is 9 characters and needs a bufferSize of 10. On
    // any failure the buffer is left untouched.
    if (value.empty() || value.size() + 1 > size_t(bufferSize)) return false;
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return true;
}

} // namespace brhost
