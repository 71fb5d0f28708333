// A program run as a child process: arguments and environment of the
// caller's choosing, standard input fed from a text (or /dev/null), its
// output and errors collected, and a sanitizer report in its errors failing
// the running test. brindel-host and brindel are both started this way.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace brtest {

struct ChildRun {
    int exitCode = -1;     // 128 + the signal number when the child was killed
    bool timedOut = false; // killed by finish() at its time limit
    std::string out;
    std::string err;
};

class ChildProcess {
public:
    // env entries replace (or, with an empty value, remove) variables of
    // this process's environment. Without input, standard input is
    // /dev/null; with it, a pipe that finish() feeds and then closes.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& env = {},
                 std::optional<std::string> input = std::nullopt);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The read end of the child's standard output, for a caller that
    // watches it as it comes; finish() reads the rest.
    int outputFd() const { return out_; }
    // Feeds the input, reads both pipes to their end and waits for the child
    // to exit; with a limit (milliseconds, > 0), a child still running then
    // is killed.
    ChildRun finish(int limitMs = 0);

private:
    std::string name_; // for its sanitizer reports
    std::string input_;
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
};

} // namespace brtest
