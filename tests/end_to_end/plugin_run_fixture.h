// Runs brindel-host on the real plug-in module with a script, offscreen and
// reporting leaked blocks.
#pragma once

#include "host_fixture.h"

#include <QRect>

#include <cstdio>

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

// Where a dialog item lies in a grab, from the script's "print" line.
inline QRect ItemBounds(const HostRun& run, int32_t id) {
    const std::string key = "item " + std::to_string(id) + " ";
    const size_t line = run.out.find(key);
    if (line == std::string::npos) return {};
    const size_t at = run.out.find("bounds=", line);
    int x = 0, y = 0, w = 0, h = 0;
    if (at == std::string::npos ||
        std::sscanf(run.out.c_str() + at, "bounds=%d,%d,%d,%d", &x, &y, &w, &h) != 4)
        return {};
    return QRect(x, y, w, h);
}

} // namespace brtest
