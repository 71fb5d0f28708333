/*
 * Runs the plug-in's about and pick commands in a scripted test host and checks what comes back.
 * Each Run takes a command, host arguments and a script of dialog steps, then hands back the exit
 * code and standard error for the checks.
 */
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "resources/AboutItems.h"

namespace brtest {
namespace {

using AboutHost = PluginRunTest;
using namespace AboutItem;
using namespace steps;

TEST_F(AboutHost, ClicksOpenThePagesAndOkEndsTheBox) {
    const HostRun run = Run(
        "about", {}, Click(kPicture) + Click(kMakerButton) + ExpectVisible(kOk, true) + Click(kOk));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.ErrContains("open in the browser: https://quenby.example/brindel/support"))
        << run.err;
    // The trailing newline tells the maker page apart from the support page, whose address starts
    // with the same text.
    EXPECT_TRUE(run.ErrContains("open in the browser: https://quenby.example/\n")) << run.err;
    EXPECT_FALSE(run.ErrContains("leak")) << run.err;
}

TEST_F(AboutHost, ElementsEditorOpensNothing) {
    const HostRun run =
        Run("about", {"--elements"}, Click(kPicture) + Click(kMakerButton) + Click(kOk));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.ErrContains("open in the browser")) << run.err;
}

TEST_F(AboutHost, OnlyKnownHostsOfTheirVersionRunThePlugin) {
    struct Case {
        const char* command;
        std::vector<std::string> args;
        int exitCode;
    };
    // Host versions 7.0 and 7.9.9, and an elements host at 3.0, exit 4; version 8.0 and the
    // elements host run.
    const Case cases[] = {
        {"about", {"--host-version", "7.0"}, 4},
        {"pick", {"--host-version", "7.9.9"}, 4},
        {"pick", {"--elements", "--host-version", "3.0"}, 4},
        {"pick", {"--host-version", "8.0"}, 0},
        {"pick", {"--elements"}, 0},
        {"about", {"--elements"}, 0},
    };
    for (const Case& c : cases) {
        // The trace names the last argument, for example "pick 7.9.9".
        SCOPED_TRACE(std::string(c.command) + " " + c.args.back());
        // A run expected to fail gets no steps; one expected to run ends by clicking OK.
        const HostRun run = Run(c.command, c.args, c.exitCode == 0 ? Click(kOk) : "# no steps\n");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.exitCode == 4) {
            // -30900 is BR_RESULT_HOST_INSUFFICIENT.
            EXPECT_TRUE(run.ErrContains("-30900")) << run.err;
        }
    }
}

} // namespace
} // namespace brtest
