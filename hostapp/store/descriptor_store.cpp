/*
 * Reads and writes the descriptor registry file. Loading goes through readOrSetAside: a missing
 * file reads as empty, while one that cannot be opened, is too large or fails decoding is renamed
 * aside, and a failed rename sets blocked_ so later saves are refused. update and save take an
 * advisory lock on a ".lock" companion file, then saveLocked encodes the entries, removes stray
 * temporaries and hands the bytes to writeAtomically. That function writes, syncs and renames a
 * mkstemp file, asking the fault hook before each step.
 */
#include "hostapp/store/descriptor_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brhost {
namespace fs = std::filesystem;
namespace {

// Temporaries are named after the file plus this marker plus six mkstemp characters, e.g.
// "descriptors.brds.tmp-" and six letters; removeStrayTemporaries matches exactly that prefix.
constexpr const char* kTempMarker = ".tmp-";

std::string systemError(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Closes a descriptor when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd = -1) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    // Closes now and answers the error, 0 when the close succeeded.
    int close() {
        int fd = fd_;
        // Cleared before closing, so the destructor never closes the same number again, even when
        // this close fails.
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

enum class ReadOutcome { Read, Missing, Unreadable };

// Only ENOENT on open counts as Missing; every other problem is Unreadable with its reason in
// *why, which makes the caller set the file aside.
ReadOutcome readWholeFile(const fs::path& path, std::vector<uint8_t>* out, std::string* why) {
    FileHandle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return ReadOutcome::Missing;
        *why = systemError("cannot open it", errno);
        return ReadOutcome::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = "it is not a regular file";
        return ReadOutcome::Unreadable;
    }
    // Checked before resizing, so an oversized file is refused without allocating or reading
    // anything.
    if (size_t(st.st_size) > kMaxDescriptorFileSize) {
        *why = "it is too large";
        return ReadOutcome::Unreadable;
    }
    out->resize(size_t(st.st_size));
    size_t done = 0;
    // A read may return fewer bytes than asked, so it loops; EINTR is retried. A zero return
    // before the size from fstat is reached means the file was truncated meanwhile.
    while (done < out->size()) {
        ssize_t n = ::read(fd.get(), out->data() + done, out->size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *why = n < 0 ? systemError("cannot read it", errno) : "it shrank while being read";
            return ReadOutcome::Unreadable;
        }
        done += size_t(n);
    }
    return ReadOutcome::Read;
}

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    // Year, month, day, 'T', hours, minutes, seconds and 'Z' make 16 characters, which fit the
    // 32-byte buffer with its terminator.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// An exclusive advisory lock on a companion file, so two hosts saving at
// once do not lose each other's entries. Without a lock file (read-only
// folder) the save goes on and fails on its own.
class FolderLock {
public:
    // O_CREAT makes the lock file on first use. flock is retried after EINTR, and the lock lasts
    // until fd_ closes when the object leaves scope.
    explicit FolderLock(const fs::path& lockFile)
        : fd_(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_.get() >= 0) {
            while (::flock(fd_.get(), LOCK_EX) != 0 && errno == EINTR) {}
        }
    }

private:
    FileHandle fd_;
};

} // namespace

DescriptorStore::DescriptorStore(fs::path file) : file_(std::move(file)) {}

fs::path DescriptorStore::defaultFile() {
    fs::path base;
    // XDG_CONFIG_HOME is used only when it starts with '/'. With it unset and HOME=/home/u, the
    // result is /home/u/.config/brindel/descriptors.brds.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".config";
    } else {
        base = fs::temp_directory_path();
    }
    return base / "brindel" / "descriptors.brds";
}

void DescriptorStore::warn(const std::string& text) const {
    if (warn_) {
        warn_(text);
    } else {
        std::fprintf(stderr, "brindel-host: warning: %s\n", text.c_str());
    }
}

// Reads without the lock; update and save read again under it.
DescriptorEntries DescriptorStore::load() { return readOrSetAside(); }

DescriptorEntries DescriptorStore::readOrSetAside() {
    std::vector<uint8_t> bytes;
    std::string why;
    switch (readWholeFile(file_, &bytes, &why)) {
    case ReadOutcome::Missing: return {};
    case ReadOutcome::Unreadable: setAside(why); return {};
    case ReadOutcome::Read: break;
    }
    if (auto entries = decodeDescriptorFile(bytes, &why)) return std::move(*entries);
    setAside(why);
    return {};
}

void DescriptorStore::setAside(const std::string& reason) {
    const std::string base = file_.string() + ".unreadable-" + timeStamp();
    // Tries the base name, then base-1 through base-99. RENAME_NOREPLACE fails with EEXIST on a
    // taken name, which moves on to the next; any other error, or 100 taken names, leaves the file
    // in place and blocks saving.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // Never replace an earlier set-aside file.
        if (::renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            warn("the stored settings in " + file_.string() + " could not be read (" + reason +
                 "); they were moved to " + target + " and defaults are used");
            return;
        }
        if (errno != EEXIST) {
            // Stays set for the life of this object, so saveLocked refuses every later save
            // instead of writing over the unread file.
            blocked_ = true;
            warn(systemError("the stored settings in " + file_.string() + " could not be read (" +
                                 reason + ") nor moved aside",
                             errno) +
                 "; settings will not be saved over them");
            return;
        }
    }
    blocked_ = true;
    warn(
        "the stored settings in " + file_.string() +
        " could not be read and there is no free name to move them to; settings will not be saved");
}

StoreStatus DescriptorStore::update(const std::string& key, const Descriptor* descriptor) {
    std::error_code ec;
    // A failure here is ignored; saveLocked's is_directory check reports a missing folder.
    fs::create_directories(file_.parent_path(), ec);
    FolderLock lock(file_.string() + ".lock");
    // Read again under the lock so entries another process saved since load are kept. If the file
    // has turned unreadable, it is set aside and only this change is written, or, when that fails,
    // blocked_ refuses the save.
    DescriptorEntries entries = readOrSetAside();
    if (descriptor) {
        entries[key] = *descriptor;
    } else {
        entries.erase(key);
    }
    return saveLocked(entries);
}

StoreStatus DescriptorStore::save(const DescriptorEntries& entries) {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec) return {false, "cannot create " + file_.parent_path().string() + ": " + ec.message()};
    FolderLock lock(file_.string() + ".lock");
    return saveLocked(entries);
}

// Callers must hold the FolderLock; removing temporaries relies on no other saver writing one now.
StoreStatus DescriptorStore::saveLocked(const DescriptorEntries& entries) {
    if (blocked_)
        return {false, "the unreadable settings file " + file_.string() + " is in the way"};
    if (!fs::is_directory(file_.parent_path()))
        return {false, "cannot create the folder " + file_.parent_path().string()};
    std::vector<uint8_t> bytes = encodeDescriptorFile(entries);
    // A file the reader would refuse is not written at all.
    if (bytes.size() > kMaxDescriptorFileSize)
        return {false, "the settings are too large to store"};
    removeStrayTemporaries();
    return writeAtomically(bytes);
}

void DescriptorStore::removeStrayTemporaries() {
    // Only temporaries of this file; a crash between writing and renaming
    // leaves one behind. Savers hold the lock, so none is being written now.
    std::error_code ec;
    const std::string prefix = file_.filename().string() + kTempMarker;
    // With the error_code overload, a folder that cannot be listed skips the cleanup, and removal
    // errors are ignored.
    for (const auto& entry : fs::directory_iterator(file_.parent_path(), ec)) {
        if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry.path(), ec);
    }
}

StoreStatus DescriptorStore::writeAtomically(const std::vector<uint8_t>& bytes) {
    const fs::path folder = file_.parent_path();
    // mkstemp replaces the trailing XXXXXX in place, which needs the string's writable buffer.
    std::string temp = file_.string() + kTempMarker + "XXXXXX";

    StepFault f = fault(SaveStep::CreateTemp);
    if (f == StepFault::Crash) return {false, "stopped before creating the temporary file"};
    // A Fail answer sets errno to EIO and hands on -1, so it takes the same error path as a real
    // mkstemp failure.
    FileHandle fd(f == StepFault::Fail ? (errno = EIO, -1) : ::mkstemp(temp.data()));
    if (fd.get() < 0)
        return {false, systemError("cannot create a temporary file in " + folder.string(), errno)};

    // Until the rename, any failure removes the temporary file.
    auto failBeforeRename = [&](const std::string& what, int error) {
        ::unlink(temp.c_str());
        return StoreStatus{false, systemError(what + " " + temp, error)};
    };

    f = fault(SaveStep::Write);
    // A Crash return skips the unlink, leaving the temporary file behind as a real crash would,
    // for the next save to remove.
    if (f == StepFault::Crash) return {false, "stopped before writing"};
    if (f == StepFault::Fail) return failBeforeRename("cannot write", EIO);
    size_t done = 0;
    // write may accept fewer bytes than asked, so it loops from the offset reached.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failBeforeRename("cannot write", errno);
        done += size_t(n);
    }

    f = fault(SaveStep::SyncFile);
    if (f == StepFault::Crash) return {false, "stopped before syncing"};
    if (f == StepFault::Fail) return failBeforeRename("cannot sync", EIO);
    // The data must be on disk before the rename makes the file name point at it; otherwise a
    // power cut could leave the file empty or torn.
    if (::fsync(fd.get()) != 0) return failBeforeRename("cannot sync", errno);
    // close can report a delayed write error, so it fails the save too.
    if (int error = fd.close()) return failBeforeRename("cannot close", error);

    f = fault(SaveStep::Rename);
    if (f == StepFault::Crash) return {false, "stopped before renaming"};
    if (f == StepFault::Fail) return failBeforeRename("cannot rename", EIO);
    // The temporary is in the same folder, so rename replaces the old file in one step and never
    // crosses file systems.
    if (::rename(temp.c_str(), file_.c_str()) != 0) return failBeforeRename("cannot rename", errno);

    // The new contents are in place; a failed folder sync only weakens
    // durability across a power cut, so it is a warning.
    f = fault(SaveStep::SyncFolder);
    if (f == StepFault::Crash) return {false, "stopped before syncing the folder"};
    // Syncing the folder makes the rename itself survive a power cut.
    FileHandle dir(f == StepFault::Fail
                       ? (errno = EIO, -1)
                       : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Either failure only warns; the save still answers success because the new file is already in
    // place.
    if (dir.get() < 0 || ::fsync(dir.get()) != 0)
        warn(systemError("cannot sync the folder " + folder.string(), errno));
    return {};
}

} // namespace brhost
