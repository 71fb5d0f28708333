/*
 * Checks the platform services that go through the fake host's platform suite: finding files by
 * suffix, the host module name, debug output, reading a screen pixel, and exception reports
 * reaching a message box. When the suite is missing, each service must report absence or do
 * nothing rather than fail.
 */
#include "FakeHostTest.h"

#include "Support/SException.h"
#include "platform/SystemServices.h"
#include "platform/WindowServices.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A mouse callback that ignores every event, there only so a watch can be requested.
int32_t IgnoreMouse(int32_t, int32_t, int32_t, BrPoint) { return 0; }

using PlatformServices = FakeHostTest;

TEST_F(PlatformServices, FindFilesMatchesTheSuffixInAnyCase) {
    // The folder name carries the process id so that concurrent test runs do not share it.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brindel-find-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "sub.acb");
    for (const char* name : {"b.acb", "A.ACB", "c.aco", "acb"}) std::ofstream(folder / name) << "x";
    const std::vector<std::string> found = platform::FindFiles(folder.string(), ".acb");
    // The suffix matches in any case, but the directory sub.acb and the file named just acb are
    // left out, and the names come back in this order. A missing folder gives an empty list rather
    // than an error.
    EXPECT_EQ(found, (std::vector<std::string>{"A.ACB", "b.acb"}));
    EXPECT_TRUE(platform::FindFiles((folder / "missing").string(), ".acb").empty());
    std::filesystem::remove_all(folder);
}

TEST_F(PlatformServices, HostServicesGoThroughThePlatformSuite) {
    H().moduleFileName = "C:\\X\\Photoshop.exe";
    EXPECT_EQ(platform::HostModuleFileName(), "C:\\X\\Photoshop.exe");
    platform::DebugOutput("line\n");
    ASSERT_EQ(H().debugLines.size(), 1u);
    EXPECT_EQ(H().debugLines[0], "line\n");
    H().screenPixel[0] = 1;
    H().screenPixel[1] = 2;
    H().screenPixel[2] = 3;
    const auto pixel = platform::ReadScreenPixel(0, 0);
    ASSERT_TRUE(pixel.has_value());
    // The third screen byte is reported as blue.
    EXPECT_EQ(pixel->blue, 3);
    // An unreadable screen gives no pixel rather than a stale one.
    H().screenReadable = false;
    EXPECT_FALSE(platform::ReadScreenPixel(0, 0).has_value());
}

TEST_F(PlatformServices, ExceptionReportsReachTheHostsMessageBox) {
    platform::InstallMessageBoxHandler();
    // After the handler is installed, Report sends the text to the host's message box with the
    // message quoted after Problem.
    SRuntimeError("bad things", "host\\Test", 12, 9).Report();
    ASSERT_EQ(H().messageBoxes.size(), 1u);
    EXPECT_NE(H().messageBoxes[0].find("Problem: 'bad things'"), std::string::npos);
}

TEST_F(PlatformServices, WithoutThePlatformSuiteServicesAreMissingNotFatal) {
    H().missingSuites.insert(BR_PLATFORM_SUITE);
    EXPECT_FALSE(platform::ReadScreenPixel(0, 0).has_value());
    // Without the platform suite no mouse watch is made, and the message box call returns quietly.
    EXPECT_EQ(platform::InstallMouseWatch(&IgnoreMouse), nullptr);
    platform::ShowMessageBox("nobody sees this");
    // Falls back to the executable's own path.
    EXPECT_NE(platform::HostModuleFileName().find("plugin_host_test"), std::string::npos);
}

} // namespace
