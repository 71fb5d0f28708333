#include "plugin_run_fixture.h"

namespace brtest {
namespace {

using AllocationFailure = PluginRunTest;

// Refuse the N-th block the plug-in asks for, N = 1, 2, ..., until the call
// succeeds as if nothing had been refused (three times running, so a refusal
// swallowed quietly cannot end the loop early). Each N runs twice: once with
// a script of no steps, where the host reports the plug-in's result code (a
// window that opens anyway is cancelled), and once scripted to end with OK.
TEST_F(AllocationFailure, EveryRefusedBlockEndsTheCallCleanly) {
    struct Command {
        const char* name;
        std::vector<std::string> args;
        const char* script;
    };
    const Command commands[] = {
        {"about", {}, "click 1\n"},
        {"pick", {"--rgb", "18.132296,0,0", "--json"}, "wait Brindel\nclick 1\n"},
    };
    for (const Command& command : commands) {
        const bool pick = std::string(command.name) == "pick";
        int successes = 0;
        int refusals = 0;
        for (int n = 1; n < 100 && successes < 3; ++n) {
            SCOPED_TRACE(std::string(command.name) + " refusing block " + std::to_string(n));
            std::vector<std::string> args = command.args;
            args.insert(args.end(), {"--fail-alloc", std::to_string(n)});

            const HostRun unattended = Run(command.name, args, "# no steps\n");
            EXPECT_FALSE(unattended.ErrContains("leak")) << unattended.err;
            switch (unattended.exitCode) {
            case 4: // refused before any window: the documented code
                EXPECT_TRUE(unattended.ErrContains("-108 (out of memory)")) << unattended.err;
                break;
            case 0: // refused inside the pick loop: alert, result 0, incoming colour
                EXPECT_TRUE(pick);
                EXPECT_TRUE(unattended.OutContains("alert: An unknown error has occured"))
                    << unattended.out;
                EXPECT_EQ(unattended.JsonArrayItem("host", 0), 0x1212) << unattended.out;
                break;
            case 3: // the window opened and the host cancelled it
                EXPECT_TRUE(unattended.ErrContains("opened after the last step")) << unattended.err;
                break;
            default: ADD_FAILURE() << "exit " << unattended.exitCode << ": " << unattended.err;
            }

            const HostRun scripted = Run(command.name, args, command.script);
            EXPECT_FALSE(scripted.ErrContains("leak")) << scripted.err;
            ASSERT_LE(scripted.exitCode, 4) << "the host must survive: " << scripted.err;
            const bool untouched = scripted.exitCode == 0 && !scripted.OutContains("alert:") &&
                                   (!pick || scripted.JsonArrayItem("host", 0) == 0x1212);
            successes = untouched ? successes + 1 : 0;
            if (!untouched) ++refusals;
        }
        EXPECT_EQ(successes, 3) << command.name;
        EXPECT_GT(refusals, pick ? 5 : 1) << command.name;
    }
}

} // namespace
} // namespace brtest
