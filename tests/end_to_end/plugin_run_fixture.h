// Runs brindel-host on the real plug-in module with a script, offscreen and
// reporting leaked blocks.
#pragma once

#include "host_fixture.h"

namespace brtest {

class PluginRunTest : public HostTest {
protected:
    // brindel-host COMMAND --plugin <module> --offscreen --report-leaks
    // [--script <script>] ARGS... (no script when it is empty)
    HostRun Run(const std::string& command, const std::vector<std::string>& args,
                const std::string& script) {
        std::vector<std::string> line = {command, "--plugin", BRINDEL_MODULE_PATH, "--offscreen",
                                         "--report-leaks"};
        if (!script.empty()) line.insert(line.end(), {"--script", writeFile("script.txt", script)});
        line.insert(line.end(), args.begin(), args.end());
        return host(line);
    }
};

} // namespace brtest
