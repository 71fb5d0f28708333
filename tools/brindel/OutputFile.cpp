#include "OutputFile.h"

#include "Arguments.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace brindel {

namespace {

namespace fs = std::filesystem;

// Links followed before giving up, as the kernel does.
constexpr int kMostLinks = 40;

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool Fail(std::string* error, const std::string& target, int code) {
    *error = "cannot write " + Quoted(target) + ": " + std::strerror(code);
    return false;
}

// The descriptor a path names when it is one of this process's own.
std::optional<int> OwnDescriptor(std::string_view path) {
    if (path == "-" || path == "/dev/stdout") return STDOUT_FILENO;
    if (path == "/dev/stderr") return STDERR_FILENO;
    for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!path.starts_with(prefix)) continue;
        path.remove_prefix(prefix.size());
        int fd = -1;
        const auto [end, ec] = std::from_chars(path.data(), path.data() + path.size(), fd);
        if (ec == std::errc() && end == path.data() + path.size() && fd >= 0) return fd;
        return std::nullopt;
    }
    return std::nullopt;
}

// Where a path finally leads: symbolic links followed (the last target need
// not exist), or one of the process's own descriptors met on the way.
struct Destination {
    fs::path path;
    std::optional<int> descriptor;
};

bool Resolve(fs::path path, Destination* destination, int* code) {
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        if (const auto fd = OwnDescriptor(path.native())) {
            destination->descriptor = fd;
            return true;
        }
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            destination->path = path;
            return true;
        }
        std::error_code ec;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) {
            *code = ec.value();
            return false;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    *code = ELOOP;
    return false;
}

bool WriteToDescriptor(int fd, std::string_view bytes, const std::string& shown,
                       std::string* error) {
    if (!WriteAll(fd, bytes)) return Fail(error, shown, errno);
    return true;
}

// A device, FIFO or socket: written as it is, never replaced.
bool WriteDirectly(const fs::path& path, std::string_view bytes, const std::string& shown,
                   std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fail(error, shown, errno);
    int code = WriteAll(fd, bytes) ? 0 : errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code != 0) return Fail(error, shown, code);
    return true;
}

// Moves the finished temporary file to the target, which must still be a
// regular file (replaced) or nothing (claimed without replacing anything
// that appeared meanwhile).
int MoveIntoPlace(const std::string& temporary, const fs::path& target) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return EEXIST;
        return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
    }
    if (errno != ENOENT) return errno;
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without RENAME_NOREPLACE: a hard link claims the name
    // just as atomically.
    if (::link(temporary.c_str(), target.c_str()) != 0) return errno;
    ::unlink(temporary.c_str());
    return 0;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteReplacing(const fs::path& path, const struct stat* existing, std::string_view bytes,
                    const std::string& shown, std::string* error) {
    if (path.filename().empty()) return Fail(error, shown, EISDIR);
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Fail(error, shown, errno);
    if (existing) {
        // The replacement is the same file to its users: same rights, and
        // (where this process may) the same owner.
        ::fchmod(fd, existing->st_mode & 07777);
        if (::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            // Only the superuser may give a file away; the user's own file keeps its owner anyway.
        }
    } else {
        // mkstemp makes the file private; a new output gets the usual rights.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    int code = 0;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) code = errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code == 0) code = MoveIntoPlace(temporary, path);
    if (code != 0) {
        ::unlink(temporary.c_str());
        return Fail(error, shown, code);
    }
    SyncFolder(folder);
    return true;
}

} // namespace

bool WriteOutput(const std::string& target, std::string_view bytes, std::string* error) {
    const std::string shown = target == "-" ? "standard output" : target;
    Destination destination;
    int code = 0;
    if (!Resolve(target, &destination, &code)) return Fail(error, shown, code);
    if (destination.descriptor)
        return WriteToDescriptor(*destination.descriptor, bytes, shown, error);

    struct stat info {};
    if (::stat(destination.path.c_str(), &info) != 0) {
        if (errno != ENOENT) return Fail(error, shown, errno);
        return WriteReplacing(destination.path, nullptr, bytes, shown, error);
    }
    if (S_ISDIR(info.st_mode)) return Fail(error, shown, EISDIR);
    if (S_ISREG(info.st_mode)) return WriteReplacing(destination.path, &info, bytes, shown, error);
    return WriteDirectly(destination.path, bytes, shown, error);
}

} // namespace brindel
