/*
 * Reads two figures of the running process from /proc, each answering -1 when its file cannot be
 * opened.
 */
#include "hostapp/app/process_usage.h"

#include <dirent.h>

#include <cstdio>
#include <cstring>

namespace brhost {

int openFileCount() {
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) return -1;
    int count = 0;
    // Skips "." and "..", which every directory listing holds.
    while (const dirent* entry = ::readdir(folder))
        if (entry->d_name[0] != '.') ++count;
    ::closedir(folder);
    // The listing holds the descriptor that reads it.
    return count - 1;
}

int64_t residentKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    char line[256];
    long long kilobytes = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        // Only the first VmRSS line is read; a number that does not parse after it leaves -1, as
        // does a file without the line.
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            if (std::sscanf(line + 6, "%lld", &kilobytes) != 1) kilobytes = -1;
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}

} // namespace brhost
