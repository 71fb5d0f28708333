// The suites the host hands out through the basic suite, by name and version.
// Each suite file registers its function table once at start-up.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace brhost {

class SuiteRegistry {
public:
    void add(const std::string& name, int32_t version, const void* table) {
        tables_[{name, version}] = table;
    }
    // The table, or null for an unknown name or version.
    const void* find(const std::string& name, int32_t version) const {
        auto it = tables_.find({name, version});
        return it == tables_.end() ? nullptr : it->second;
    }

private:
    std::map<std::pair<std::string, int32_t>, const void*> tables_;
};

} // namespace brhost
