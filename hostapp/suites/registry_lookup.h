// The one system-registry value the host emulates: the editor's install
// folder under HKEY_LOCAL_MACHINE\SOFTWARE\Adobe\Photoshop\9.0\, value
// ApplicationPath. Key and value names compare without regard to case, as
// the registry does.
#pragma once

#include <cstdint>
#include <string>

namespace brhost {

// The folder as the plug-in should use it: the configured install folder with
// a trailing '/'. Empty when none is configured.
std::string applicationPathValue(const std::string& installFolder);

// Copies the value (with its terminator) into buffer; false when the root,
// key or value is not the one above, no folder is configured, or the value
// does not fit in bufferSize bytes.
bool readRegistryString(const std::string& installFolder, uint32_t rootKey, const char* keyPath,
                        const char* valueName, char* buffer, int32_t bufferSize);

} // namespace brhost
