/*
 * Keeps descriptors in memory by key and mirrors the persistent ones into an optional
 * DescriptorStore. Every public method first calls loadOnce, which reads the store a single time
 * and marks each key it held as persistent. add writes single keys through with update, while
 * restore replaces the whole file with save. persistentKeys_ records which keys the store holds.
 */
#include "hostapp/store/descriptor_registry.h"

namespace brhost {

void DescriptorRegistry::loadOnce() {
    if (loaded_) return;
    // Set before the null-store check, so a registry without a store, or one whose file loaded
    // empty, never tries to read again.
    loaded_ = true;
    if (!store_) return;
    entries_ = store_->load();
    for (const auto& entry : entries_) persistentKeys_.insert(entry.first);
}

StoreStatus DescriptorRegistry::add(const std::string& key, const Descriptor& descriptor,
                                    bool persistent) {
    // The file format could not read such a key back.
    if (key.empty() || key.size() > kMaxDescriptorKeyLength)
        return {false, "a registry key must have 1 to 4096 bytes"};
    loadOnce();
    entries_[key] = descriptor;
    if (!store_) return {};
    if (persistent) {
        persistentKeys_.insert(key);
        return store_->update(key, &descriptor);
    }
    // A key registered for this session only no longer persists either.
    if (persistentKeys_.erase(key) == 0) return {};
    return store_->update(key, nullptr);
}

std::optional<Descriptor> DescriptorRegistry::get(const std::string& key) {
    loadOnce();
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

DescriptorRegistry::Snapshot DescriptorRegistry::snapshot() {
    loadOnce();
    return {entries_, persistentKeys_};
}

StoreStatus DescriptorRegistry::restore(const Snapshot& snapshot) {
    // Marked as loaded so a later loadOnce cannot read the file back over the snapshot's contents.
    loaded_ = true;
    entries_ = snapshot.entries;
    persistentKeys_ = snapshot.persistentKeys;
    if (!store_) return {};
    DescriptorEntries persistent;
    for (const std::string& key : persistentKeys_)
        if (auto it = entries_.find(key); it != entries_.end()) persistent.emplace(*it);
    return store_->save(persistent);
}

} // namespace brhost
