// An action descriptor as the host keeps it: raw data fields by
// four-character key. Copies are deep; the registry hands out copies.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace brhost {

class Descriptor {
public:
    using Bytes = std::vector<uint8_t>;

    void put(uint32_t key, Bytes data) { fields_[key] = std::move(data); }
    // The data under the key, or null when there is none.
    const Bytes* find(uint32_t key) const {
        auto it = fields_.find(key);
        return it == fields_.end() ? nullptr : &it->second;
    }
    const std::map<uint32_t, Bytes>& fields() const { return fields_; }

    friend bool operator==(const Descriptor&, const Descriptor&) = default;

private:
    std::map<uint32_t, Bytes> fields_;
};

} // namespace brhost
