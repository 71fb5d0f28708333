/*
 * Reads numbers and strings out of the host's JSON output by plain text search, with no JSON
 * parser. It also starts brindel-host from BRINDEL_HOST_PATH and waits for its end.
 */
#include "host_process.h"

#include <cstdlib>

namespace brtest {

long HostRun::JsonNumber(const std::string& key, long fallback) const {
    // The first match anywhere in the output wins, whatever object or line it stands in.
    const std::string marker = "\"" + key + "\":";
    const std::size_t at = out.find(marker);
    if (at == std::string::npos) return fallback;
    return std::strtol(out.c_str() + at + marker.size(), nullptr, 10);
}

long HostRun::JsonArrayItem(const std::string& key, int i) const {
    const std::string marker = "\"" + key + "\":[";
    std::size_t at = out.find(marker);
    // -99999 marks a missing key or an index past the array's end. For "a":[1,2,3] and i = 2, the
    // loop passes two commas and strtol reads 3.
    if (at == std::string::npos) return -99999;
    const char* p = out.c_str() + at + marker.size();
    for (int k = 0; k < i; ++k) {
        while (*p != ',' && *p != ']' && *p != '\0') ++p;
        if (*p != ',') return -99999;
        ++p;
    }
    return std::strtol(p, nullptr, 10);
}

std::string HostRun::JsonText(const std::string& key) const {
    const std::string marker = "\"" + key + "\":\"";
    const std::size_t at = out.find(marker);
    if (at == std::string::npos) return {};
    // The text ends at the next quote, with no handling of escapes.
    const std::size_t end = out.find('"', at + marker.size());
    return out.substr(at + marker.size(), end - at - marker.size());
}

HostChild::HostChild(const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env)
    : child_(BRINDEL_HOST_PATH, args, env) {}

HostRun runHost(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env) {
    return HostChild(args, env).finish();
}

} // namespace brtest
