// What the host emulates and where it keeps things, chosen on the command
// line and read by the suites.
#pragma once

#include <cstdint>
#include <filesystem>

namespace brhost {

enum class EditorKind { Full, Elements };

struct HostConfig {
    EditorKind editor = EditorKind::Full;
    // Packed as major << 16 | minor << 8 | fix, as the property suite answers.
    uint32_t version = 9u << 16;
    // The folder the registry lookup answers; holds "Presets/Color Books/".
    std::filesystem::path installFolder;
    // No one can answer a message box: its text goes to standard error.
    bool headless = false;
};

constexpr uint32_t packVersion(uint32_t major, uint32_t minor, uint32_t fix) {
    return major << 16 | (minor & 0xFF) << 8 | (fix & 0xFF);
}

} // namespace brhost
