// A test that runs brindel-host offscreen with its settings (and any files
// it writes) in a folder of its own.
#pragma once

#include "host_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace brtest {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/brindel-host-test-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    HostRun host(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
        env.emplace("XDG_CONFIG_HOME", folder_.string());
        env.emplace("QT_QPA_PLATFORM", "offscreen");
        return runHost(args, env);
    }
    // Writes a file of the test's folder; its path.
    std::string writeFile(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        std::ofstream(path) << text;
        return path.string();
    }
    std::filesystem::path settingsFile() const { return folder_ / "brindel" / "descriptors.brds"; }
    std::string settingsBytes() const {
        std::ifstream in(settingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
};

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Messages are one line, marked with the program's name.
inline void expectOneLineMessage(const std::string& err) {
    EXPECT_TRUE(err.starts_with("brindel-host: ")) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

} // namespace brtest
