// Each command-line test runs the host with settings in a folder of its own.
#pragma once

#include "host_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace brtest {

class HostCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/brindel-cli-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        config_ = name;
    }
    void TearDown() override { std::filesystem::remove_all(config_); }

    HostRun host(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
        env.emplace("XDG_CONFIG_HOME", config_.string());
        env.emplace("QT_QPA_PLATFORM", "offscreen");
        return runHost(args, env);
    }
    // A pick with the test picker module.
    HostRun pick(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
        args.insert(args.begin(), {"pick", "--plugin", TEST_PICKER_MODULE});
        return host(args, std::move(env));
    }
    std::filesystem::path settingsFile() const { return config_ / "brindel" / "descriptors.brds"; }
    std::string settingsBytes() const {
        std::ifstream in(settingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path config_;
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
