// The host's descriptor registry: descriptors kept by key for the plug-in.
// Persistent entries are written through to the store at once, so a second
// host process started afterwards sees them; the others live as long as this
// process.
#pragma once

#include "hostapp/store/descriptor_store.h"

#include <optional>
#include <set>

namespace brhost {

class DescriptorRegistry {
public:
    // store may be null: nothing then outlives the process.
    explicit DescriptorRegistry(DescriptorStore* store) : store_(store) {}

    // Keeps a copy. A persistent entry that cannot be saved stays in memory
    // and the failure is answered.
    StoreStatus add(const std::string& key, const Descriptor& descriptor, bool persistent);

    // A copy of the entry, or nothing.
    std::optional<Descriptor> get(const std::string& key);

    // Everything the registry holds, and the way back to it: for a series
    // of calls that must each start from the same settings.
    struct Snapshot {
        DescriptorEntries entries;
        std::set<std::string> persistentKeys;
    };
    Snapshot snapshot();
    // Holds exactly the snapshot's entries again, and writes its persistent
    // ones to the store in place of what it holds.
    StoreStatus restore(const Snapshot& snapshot);

private:
    void loadOnce();

    DescriptorStore* store_;
    bool loaded_ = false;
    DescriptorEntries entries_;
    // Keys the store holds, so session-only registrations of other keys
    // never touch the file.
    std::set<std::string> persistentKeys_;
};

} // namespace brhost
