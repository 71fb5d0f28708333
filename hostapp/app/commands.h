// The commands of brindel-host; each answers the process's exit code.
#pragma once

#include <string>
#include <vector>

namespace brhost {

int runPick(const std::vector<std::string>& args);
int runAbout(const std::vector<std::string>& args);

} // namespace brhost
