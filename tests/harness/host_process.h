// brindel-host as a child process: started with arguments and environment
// of the test's choosing, its output collected. Tests, end-to-end runs and
// the start-up benchmark all start the host through this one place.
#pragma once

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace brtest {

struct HostRun {
    int exitCode = -1;     // 128 + the signal number when the host was killed
    bool timedOut = false; // killed by finish() at its time limit
    std::string out;
    std::string err;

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
    ~HostChild();
    HostChild(const HostChild&) = delete;
    HostChild& operator=(const HostChild&) = delete;

    bool started() const { return pid_ > 0; }
    // The read end of the host's standard output, for a caller that watches
    // it as it comes; finish() reads the rest.
    int outputFd() const { return out_; }
    // Reads both pipes to their end and waits for the host to exit; with a
    // limit (milliseconds, > 0), a host still running then is killed.
    HostRun finish(int limitMs = 0);

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
};

// Starts the host, lets it run to its end and returns what it printed.
HostRun runHost(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env = {});

} // namespace brtest
