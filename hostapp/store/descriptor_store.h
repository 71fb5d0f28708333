// The file behind the persistent descriptor registry. Writes are atomic: the
// new contents go to a temporary file in the same folder, which is synced and
// then renamed over the old file, and the folder is synced. A save that fails
// anywhere before the rename leaves the old file as it was and removes its
// temporary file; a crash before the rename leaves the old file intact and a
// stray temporary file that the next save removes.
//
// A file that cannot be read or parsed is never overwritten: it is renamed
// aside with a warning and the registry starts empty.
#pragma once

#include "hostapp/store/descriptor_file_format.h"

#include <filesystem>
#include <functional>
#include <string>

namespace brhost {

enum class SaveStep { CreateTemp, Write, SyncFile, Rename, SyncFolder };

// A test hook's answer before each step: go on, fail the step as the system
// would (EIO), or stop there as a crash would, cleaning nothing up.
enum class StepFault { None, Fail, Crash };
using SaveFaultHook = std::function<StepFault(SaveStep)>;
using WarningSink = std::function<void(const std::string&)>;

struct StoreStatus {
    bool ok = true;
    std::string message;
};

class DescriptorStore {
public:
    explicit DescriptorStore(std::filesystem::path file);

    // $XDG_CONFIG_HOME/brindel/descriptors.brds, with ~/.config when the
    // variable is unset or not absolute.
    static std::filesystem::path defaultFile();

    const std::filesystem::path& file() const { return file_; }

    // The stored entries; none when the file does not exist. An unreadable
    // file is set aside (see above) and reads as none.
    DescriptorEntries load();

    // Replaces the entry under key (removes it when descriptor is null) in
    // the file, reading the file again first so entries another host process
    // wrote meanwhile are kept. Holds an advisory lock on a companion file
    // meanwhile.
    StoreStatus update(const std::string& key, const Descriptor* descriptor);

    // Writes exactly these entries (under the same lock).
    StoreStatus save(const DescriptorEntries& entries);

    void setFaultHook(SaveFaultHook hook) { faultHook_ = std::move(hook); }
    // Warnings go to standard error unless a sink is set.
    void setWarningSink(WarningSink sink) { warn_ = std::move(sink); }

private:
    DescriptorEntries readOrSetAside();
    StoreStatus saveLocked(const DescriptorEntries& entries);
    void setAside(const std::string& reason);
    StoreStatus writeAtomically(const std::vector<uint8_t>& bytes);
    void removeStrayTemporaries();
    StepFault fault(SaveStep step) const { return faultHook_ ? faultHook_(step) : StepFault::None; }
    void warn(const std::string& text) const;

    std::filesystem::path file_;
    SaveFaultHook faultHook_;
    WarningSink warn_;
    // Set when an unreadable file could not be moved aside: saving would
    // overwrite it, so saves are refused.
    bool blocked_ = false;
};

} // namespace brhost
