/*
 * Provides time, directory listing, the host's module path and debug output. Each service first
 * asks the host's Platform Suite for its own procedure. When the suite or that procedure is
 * missing, it falls back to the standard library or the operating system. Suite() is called on
 * each use, and this file keeps no state of its own.
 */
#include "platform/SystemServices.h"

#include "platform/PlatformSuite.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// Compares only the last suffix.size() characters and folds A-Z to a-z, leaving other bytes alone,
// so ".TXT" matches ".txt" but non-ASCII letters must match exactly. An empty suffix matches every
// name.
bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    if (suffix.size() > name.size()) return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(a) == lower(b);
    });
}

} // namespace

uint32_t TickCount() {
    // The host's clock when it has one, so the host's timers and the tick
    // count agree (and a test host can drive both).
    if (const BrPlatformSuite* suite = Suite(); suite != nullptr && suite->getTickCount != nullptr)
        return suite->getTickCount();
    // Cutting the count to 32 bits makes it wrap every 2^32 ms, about 49.7 days. The difference of
    // two ticks taken as unsigned stays correct across the wrap.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

std::vector<std::string> FindFiles(std::string_view folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::string path(folder);
    // A folder given as C:\a\b is read as C:/a/b; without this, a POSIX std::filesystem would take
    // the backslashed text as one file name.
    std::replace(path.begin(), path.end(), '\\', '/');
    // The error_code overloads stop a missing or unreadable folder, or a failure partway through,
    // from throwing. The loop just ends and the names found so far are returned.
    std::error_code error;
    std::filesystem::directory_iterator it(path, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code kindError;
        // Entries whose kind cannot be read are skipped, and so are folders and other non-regular
        // files.
        if (!it->is_regular_file(kindError)) continue;
        std::string name = it->path().filename().string();
        if (EndsWithIgnoringCase(name, suffix)) names.push_back(std::move(name));
    }
    // A byte-wise sort, so the result does not depend on the order the directory lists its entries
    // in.
    std::sort(names.begin(), names.end());
    return names;
}

std::string HostModuleFileName() {
    if (const BrPlatformSuite* suite = Suite();
        suite != nullptr && suite->getHostModuleFileName != nullptr) {
        // The buffer starts zeroed and its last byte is forced to zero afterwards. A host that
        // fills all 4096 bytes without a terminator still yields a bounded string of at most 4095
        // characters.
        char buffer[4096] = {};
        suite->getHostModuleFileName(buffer, sizeof buffer);
        buffer[sizeof buffer - 1] = '\0';
        return buffer;
    }
    std::error_code error;
    // On Linux, /proc/self/exe is the link to the running executable; any failure to read it gives
    // an empty string.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

void DebugOutput(const char* text) noexcept {
    if (text == nullptr) return;
    if (const BrPlatformSuite* suite = Suite(); suite != nullptr && suite->debugOutput != nullptr) {
        suite->debugOutput(text);
        return;
    }
    // The text goes out exactly as given; no newline is added.
    std::fputs(text, stderr);
}

} // namespace platform
