#include "OutputFile.h"

#include "Arguments.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace brindel {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool Fail(std::string* error, const std::string& target, int code) {
    *error = "cannot write " + Quoted(target) + ": " + std::strerror(code);
    return false;
}

} // namespace

bool WriteOutput(const std::string& target, std::string_view bytes, std::string* error) {
    if (target == "-") {
        if (!WriteAll(STDOUT_FILENO, bytes)) return Fail(error, "standard output", errno);
        return true;
    }
    const std::filesystem::path path(target);
    if (path.filename().empty()) return Fail(error, target, EISDIR);
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Fail(error, target, errno);
    // mkstemp makes the file private; a new output gets the usual rights.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    int code = 0;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) code = errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) code = errno;
    if (code != 0) {
        ::unlink(temporary.c_str());
        return Fail(error, target, code);
    }
    return true;
}

} // namespace brindel
