// Whole picks one after another in one host process, as a long editing
// session makes them: after a few to warm up, what the process holds (host
// blocks, descriptors, open files, timers, resident memory) stays flat, and
// the settings the picks leave read back.
//
// BRINDEL_SOAK_PICKS sets the number of picks (default 40), for long runs.
#include "call_series.h"
#include "plugin_run_fixture.h"
#include "script_steps.h"
#include "whole_pick_script.h"

#include <cstdlib>

namespace brtest {
namespace {

// Resident memory means nothing under AddressSanitizer, whose quarantine
// keeps freed memory on purpose.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kResidentMemoryMeasurable = false;
#else
constexpr bool kResidentMemoryMeasurable = true;
#endif
#else
constexpr bool kResidentMemoryMeasurable = true;
#endif

int SoakPicks() {
    const char* picks = std::getenv("BRINDEL_SOAK_PICKS");
    const int n = picks != nullptr ? std::atoi(picks) : 0;
    return n > 0 ? n : 40;
}

using Soak = PluginRunTest;

TEST_F(Soak, WholePicksInOneProcessHoldNothingMoreAfterWarmUp) {
    const int picks = SoakPicks();
    constexpr int kWarmUp = 10;
    constexpr long kResidentGrowthKb = 1024;
    const std::string palette = (folder_ / "soak.aco").string();
    const HostRun run =
        Run("pick", {"--rgb", "200,40,90", "--json", "--repeat", std::to_string(picks)},
            WholePickScript(palette));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.ErrContains("leak")) << run.err;
    const std::vector<SeriesCall> calls = SplitSeries(run.out);
    ASSERT_EQ(calls.size(), static_cast<std::size_t>(picks));

    const SeriesCall& warm = calls[std::min<std::size_t>(kWarmUp, calls.size()) - 1];
    for (const SeriesCall& call : calls) {
        SCOPED_TRACE("pick " + std::to_string(call.index) + ":\n" + call.printed.out);
        EXPECT_EQ(call["exit"], 0);
        EXPECT_EQ(call.printed.JsonText("outcome"), "ok");
        EXPECT_FALSE(call.printed.OutContains("alert:"));
        EXPECT_EQ(call["live-blocks"], 0);
        EXPECT_EQ(call["descriptors"], 0);
        EXPECT_EQ(call["timers"], 0);
        if (call.index <= warm.index) continue;
        EXPECT_EQ(call["files"], warm["files"]);
        if (kResidentMemoryMeasurable) {
            EXPECT_LE(call["rss-kb"] - warm["rss-kb"], kResidentGrowthKb);
        }
    }

    // The settings the last pick stored open the next one as it left them.
    const HostRun next = Run("pick", {},
                             "wait Brindel\nexpect " + std::to_string(PickerItem::kHvcHueRadio) +
                                 " value 1\nexpect " + std::to_string(PickerItem::kSortOrderTitle) +
                                 " text Palette sort order: CVH\n" + steps::Click(PickerItem::kOk));
    EXPECT_EQ(next.exitCode, 0) << next.err << next.out;
}

} // namespace
} // namespace brtest
