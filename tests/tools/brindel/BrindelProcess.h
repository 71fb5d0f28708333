// Runs the brindel executable as a user runs it: arguments, standard input,
// and what it printed and answered.
#pragma once

#include "child_process.h"

#include <string>
#include <vector>

namespace brtest {

using BrindelRun = ChildRun;

BrindelRun RunBrindel(const std::vector<std::string>& args, const std::string& input = {});

} // namespace brtest
