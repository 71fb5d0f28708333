// brindel-host as a child process: started with arguments and environment
// of the test's choosing, its output collected. Tests, end-to-end runs and
// the start-up benchmark all start the host through this one place.
#pragma once

#include "child_process.h"

#include <map>
#include <string>
#include <vector>

namespace brtest {

struct HostRun : ChildRun {
    // The integer after "\"key\":" in the JSON line, or fallback.
    long JsonNumber(const std::string& key, long fallback = -99999) const;
    // The i-th number of the JSON array under key.
    long JsonArrayItem(const std::string& key, int i) const;
    std::string JsonText(const std::string& key) const;
    bool ErrContains(const std::string& part) const { return err.find(part) != std::string::npos; }
    // Alerts the host answered on its own are printed with the output.
    bool OutContains(const std::string& part) const { return out.find(part) != std::string::npos; }
};

// A running host. Standard input is /dev/null; output and errors are pipes
// read by finish(). env entries replace (or, with an empty value, remove)
// variables of this process's environment.
class HostChild {
public:
    HostChild(const std::vector<std::string>& args, const std::map<std::string, std::string>& env);

    bool started() const { return child_.started(); }
    // The read end of the host's standard output, for a caller that watches
    // it as it comes; finish() reads the rest.
    int outputFd() const { return child_.outputFd(); }
    // Reads both pipes to their end and waits for the host to exit; with a
    // limit (milliseconds, > 0), a host still running then is killed.
    HostRun finish(int limitMs = 0) { return {child_.finish(limitMs)}; }

private:
    ChildProcess child_;
};

// Starts the host, lets it run to its end and returns what it printed.
HostRun runHost(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env = {});

} // namespace brtest
