// What outlives one host process (the settings) and what one process must
// clean up (memory blocks), checked across real host processes.
#include "host_cli_fixture.h"

namespace brtest {
namespace {

TEST_F(HostCliTest, SettingsPersistAcrossHostProcesses) {
    HostRun first = pick({});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(contains(first.err, "runs=1 ")) << first.err;
    HostRun second = pick({});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(contains(second.err, "runs=2 ")) << second.err;
}

// The process dies between writing the new settings and renaming them into
// place: the old file stays as it was and the next process reads it.
TEST_F(HostCliTest, CrashBetweenWriteAndRenameKeepsTheOldSettings) {
    ASSERT_EQ(pick({}).exitCode, 0);
    const std::string before = settingsBytes();
    ASSERT_FALSE(before.empty());

    HostRun crashed = pick({}, {{"BRINDEL_STORE_TEST_CRASH", "before-rename"}});
    EXPECT_EQ(crashed.exitCode, 70);
    EXPECT_EQ(settingsBytes(), before);

    HostRun after = pick({});
    EXPECT_TRUE(contains(after.err, "runs=2 ")) << after.err;
    // The stray temporary file of the crashed process is gone.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(settingsFile().parent_path()))
        files += entry.path().filename().string().find(".tmp-") == std::string::npos ? 0 : 1;
    EXPECT_EQ(files, 0);
}

TEST_F(HostCliTest, CorruptedSettingsAreSetAsideWithAWarning) {
    std::filesystem::create_directories(settingsFile().parent_path());
    std::ofstream(settingsFile()) << "not a registry";
    HostRun run = pick({});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(contains(run.err, "brindel-host: warning: the stored settings")) << run.err;
    EXPECT_TRUE(contains(run.err, "runs=1 ")) << run.err;

    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(settingsFile().parent_path())) {
        if (entry.path().filename().string().find(".unreadable-") == std::string::npos) continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        kept = text == "not a registry";
    }
    EXPECT_TRUE(kept);
    EXPECT_TRUE(contains(pick({}).err, "runs=2 "));
}

TEST_F(HostCliTest, LeakedBlocksAreReported) {
    HostRun run = pick({"--report-leaks"}, {{"BRINDEL_TEST_PICKER", "leak"}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(contains(run.err, "leak: 1 block(s), 16 bytes")) << run.err;
    EXPECT_FALSE(contains(pick({"--report-leaks"}).err, "leak:"));
}

// Every allocation-failure point in turn, until the pick gets through: each
// refusal is answered with -108 and leaves nothing behind.
TEST_F(HostCliTest, EachRefusedAllocationFailsCleanly) {
    int n = 1;
    for (; n < 20; ++n) {
        SCOPED_TRACE(n);
        HostRun run = pick({"--fail-alloc", std::to_string(n), "--report-leaks"});
        EXPECT_FALSE(contains(run.err, "leak:")) << run.err;
        if (run.exitCode == 0) break;
        EXPECT_EQ(run.exitCode, 4);
        EXPECT_TRUE(contains(run.err, "-108 (out of memory)")) << run.err;
    }
    EXPECT_EQ(n, 4); // the test picker takes three blocks
}

} // namespace
} // namespace brtest
