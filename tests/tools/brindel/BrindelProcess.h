// Runs the brindel executable as a user runs it: arguments, standard input,
// and what it printed and answered.
#pragma once

#include <string>
#include <vector>

namespace brtest {

struct BrindelRun {
    int exitCode = -1; // the signal number + 128 when it was killed
    std::string out;
    std::string err;
};

BrindelRun RunBrindel(const std::vector<std::string>& args, const std::string& input = {});

} // namespace brtest
