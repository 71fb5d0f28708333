// Runs brindel-host on the plug-in module with a script, in a settings
// folder of its own, and collects what it printed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace picker_host {

struct HostRun {
    int exitCode = -1; // 128 + the signal number when the host was killed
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

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // brindel-host COMMAND --plugin <module> --offscreen [--script <script>] ARGS...
    // (no script when it is empty)
    HostRun Run(const std::string& command, const std::vector<std::string>& args,
                const std::string& script);

    std::filesystem::path folder_;
};

} // namespace picker_host
