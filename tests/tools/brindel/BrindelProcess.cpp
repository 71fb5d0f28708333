/*
 * Runs the brindel executable at BRINDEL_PATH with the given arguments and input.
 */
#include "BrindelProcess.h"

namespace brtest {

BrindelRun RunBrindel(const std::vector<std::string>& args, const std::string& input) {
    return ChildProcess(BRINDEL_PATH, args, {}, input).finish();
}

} // namespace brtest
