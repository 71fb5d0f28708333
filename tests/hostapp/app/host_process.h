// Runs brindel-host as a child process and collects what it printed.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace brtest {

struct HostRun {
    int exitCode = -1; // the signal number + 128 when it was killed
    std::string out;
    std::string err;
};

// env entries replace (or, with an empty value, remove) variables of this
// process's environment.
HostRun runHost(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env);

} // namespace brtest
