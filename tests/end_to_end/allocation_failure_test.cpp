#include "call_series.h"
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "resources/AboutItems.h"
#include "resources/PickerItems.h"
#include "whole_pick_script.h"

#include <algorithm>
#include <fstream>
#include <iterator>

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
        std::string script;
    };
    const Command commands[] = {
        {"about", {}, steps::Click(AboutItem::kOk)},
        {"pick",
         {"--rgb", "18.132296,0,0", "--json"},
         steps::Wait("Brindel") + steps::Click(PickerItem::kOk)},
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

// The same walk over a whole pick (both windows, palette, book, save), each
// refused block in its own call of one host process, every call starting
// from the same settings: refused while the plug-in object is made the pick
// fails with -108; refused while a window is built or shown the pick alerts
// and hands back the incoming colour; refused inside a control's procedure
// the action is dropped and the pick goes on to OK. Nothing is ever left
// allocated, and the palette file on disk is whole.
TEST_F(AllocationFailure, EveryRefusedBlockOfAWholePickEndsItAsDocumented) {
    const auto palette = folder_ / "sweep.aco";
    const std::vector<std::string> colour = {"--rgb", "18.132296,0,0", "--json"};
    std::vector<std::string> args = colour;
    args.insert(args.end(), {"--repeat", "1"});
    // An untouched pick first leaves settings behind: the sweep starts from them.
    const HostRun first = Run("pick", args, WholePickScript(palette.string()));
    ASSERT_EQ(first.exitCode, 0) << first.err << first.out;
    std::filesystem::remove(palette);

    args = colour;
    args.insert(args.end(), {"--fail-alloc-from", "1"});
    const HostRun sweep = Run("pick", args, WholePickScript(palette.string()));
    EXPECT_EQ(sweep.exitCode, 0) << sweep.err;
    EXPECT_FALSE(sweep.ErrContains("leak")) << sweep.err;
    const std::vector<SeriesCall> calls = SplitSeries(sweep.out);
    ASSERT_GT(calls.size(), 1u) << sweep.out;

    int failed = 0, alerted = 0, carriedOn = 0;
    for (const SeriesCall& call : calls) {
        SCOPED_TRACE("call " + std::to_string(call.index) + ":\n" + call.printed.out);
        EXPECT_EQ(call["live-blocks"], 0);
        EXPECT_EQ(call["descriptors"], 0);
        EXPECT_EQ(call["timers"], 0);
        if (&call == &calls.back()) break;
        // Each call refused its own block: one point after another.
        ASSERT_EQ(call["refused"], call.index);
        switch (call["exit"]) {
        case 4:
            ++failed;
            EXPECT_EQ(call.printed.JsonNumber("result"), -108);
            EXPECT_FALSE(call.printed.OutContains("alert:"));
            break;
        case 3: // the alert ended the pick before the script did
            ++alerted;
            EXPECT_TRUE(call.printed.OutContains("alert: An unknown error has occured\n"));
            EXPECT_EQ(call.printed.JsonNumber("result"), 0);
            EXPECT_EQ(call.printed.JsonArrayItem("host", 0), 0x1212) << "the incoming colour";
            break;
        case 0:
            ++carriedOn;
            EXPECT_FALSE(call.printed.OutContains("alert:"));
            EXPECT_EQ(call.printed.JsonText("outcome"), "ok");
            break;
        default: ADD_FAILURE() << "exit " << call["exit"];
        }
    }
    // The last call ran untouched: it asked for one block fewer than it
    // would have refused, so every block of the pick was refused once.
    const SeriesCall& untouched = calls.back();
    EXPECT_EQ(untouched["refused"], 0);
    EXPECT_EQ(untouched["exit"], 0) << untouched.printed.out;
    EXPECT_EQ(untouched["blocks"], untouched.index - 1);
    EXPECT_FALSE(untouched.printed.OutContains("alert:"));
    EXPECT_GT(failed, 0);
    EXPECT_GT(alerted, failed) << "the windows' blocks";
    EXPECT_GT(carriedOn, 0) << "the channel buttons' blocks";
    // Every other line on standard error belongs to one of these calls.
    EXPECT_EQ(std::count(sweep.err.begin(), sweep.err.end(), '\n'), failed + alerted) << sweep.err;

    // The palette file the calls that reached OK wrote is whole.
    std::ifstream in(palette, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GE(bytes.size(), 4u);
    const std::size_t count = (uint8_t(bytes[2]) << 8) | uint8_t(bytes[3]);
    EXPECT_GT(count, 0u);
    EXPECT_EQ(bytes.size(), 4 + 10 * count);
}

} // namespace
} // namespace brtest
