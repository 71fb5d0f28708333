// What the command-line tests share: a scratch folder per test and the
// checks every error message meets.
#pragma once

#include "BrindelProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace brtest {

class BrindelCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/brindel-cli-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Errors are one line that starts with the program's name.
    static void ExpectOneLineError(const BrindelRun& run) {
        EXPECT_TRUE(run.err.starts_with("brindel")) << run.err;
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_LT(run.err.size(), 300u) << run.err;
    }

    // Nothing but the folder's own entries: no output and no temporary file left.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            names.push_back(entry.path().filename());
        return names;
    }

    std::filesystem::path dir_;
};

// One `brindel convert` run and all it should print.
struct ConvertCase {
    std::vector<std::string> args; // after "convert"
    const char* out;
};

inline void ExpectConvertOutputs(std::span<const ConvertCase> cases) {
    for (const ConvertCase& c : cases) {
        std::vector<std::string> args = {"convert"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(::testing::PrintToString(args));
        const BrindelRun run = RunBrindel(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

} // namespace brtest
