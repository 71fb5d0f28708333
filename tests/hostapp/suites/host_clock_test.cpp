// The virtual clock: the tick count and the UI timers move only when it is
// advanced, timers fire in order of due time with the clock at each due
// moment, and real time comes back when it is switched off.
#include "hostapp/suites/host_clock.h"
#include "hostapp/suites/platform_suite.h"
#include "hostapp/suites/ui_timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brhost {
namespace {

struct Log {
    std::vector<std::string> lines;
    BrTimerId stopAtThird = 0;
    int ticks = 0;
};

struct Tagged {
    Log* log;
    const char* name;
};

void Record(void* data) {
    auto* tagged = static_cast<Tagged*>(data);
    tagged->log->lines.push_back(std::string(tagged->name) + "@" + std::to_string(clockNow()));
}

class VirtualClock : public ::testing::Test {
protected:
    void SetUp() override {
        useVirtualClock(true);
        start = clockNow();
    }
    void TearDown() override {
        useVirtualClock(false);
        EXPECT_EQ(runningUiTimers(), 0);
    }
    std::string At(const char* name, uint32_t ms) {
        return std::string(name) + "@" + std::to_string(start + ms);
    }
    uint32_t start = 0;
};

TEST_F(VirtualClock, TimersFireInOrderWithTheClockAtTheirDueMoment) {
    Log log;
    Tagged slow{&log, "slow"}, fast{&log, "fast"}, same{&log, "same"};
    const BrTimerId a = startUiTimer(500, 80, Record, &slow);
    const BrTimerId b = startUiTimer(100, 300, Record, &fast);
    const BrTimerId c = startUiTimer(500, 1000, Record, &same); // due with "slow": fires after it
    ASSERT_NE(a, 0);
    EXPECT_EQ(clockNow(), start) << "virtual time stands still";
    advanceClock(99);
    EXPECT_TRUE(log.lines.empty());
    advanceClock(1);
    advanceClock(600);
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             At("fast", 100), At("fast", 400), At("slow", 500), At("same", 500),
                             At("slow", 580), At("slow", 660), At("fast", 700)}));
    EXPECT_EQ(clockNow(), start + 700);
    for (BrTimerId id : {a, b, c}) stopUiTimer(id);
    advanceClock(5000);
    EXPECT_EQ(log.lines.size(), 7u);
}

TEST_F(VirtualClock, ATickMayStopItsOwnTimer) {
    static Log log;
    log = Log{};
    log.stopAtThird = startUiTimer(
        0, 10,
        [](void*) {
            if (++log.ticks == 3) stopUiTimer(log.stopAtThird);
        },
        nullptr);
    advanceClock(1000);
    EXPECT_EQ(log.ticks, 3);
}

TEST_F(VirtualClock, TheSuitesTickCountIsTheClock) {
    static SuiteRegistry registry;
    registerPlatformSuite(registry, HostConfig{}, {});
    const auto* suite = static_cast<const BrPlatformSuite*>(
        registry.find(BR_PLATFORM_SUITE, BR_PLATFORM_SUITE_VERSION));
    ASSERT_NE(suite, nullptr);
    ASSERT_NE(suite->getTickCount, nullptr);
    EXPECT_EQ(suite->getTickCount(), start);
    advanceClock(1234);
    EXPECT_EQ(suite->getTickCount(), start + 1234);
}

TEST_F(VirtualClock, RealTimeDropsTheTimersStillWaiting) {
    Log log;
    Tagged never{&log, "never"};
    startUiTimer(10, 10, Record, &never);
    useVirtualClock(false);
    EXPECT_EQ(runningUiTimers(), 0);
    advanceClock(100); // nothing to advance on real time
    EXPECT_TRUE(log.lines.empty());
    // Without an application there is no event loop for real timers.
    EXPECT_EQ(startUiTimer(10, 10, Record, &never), 0);
}

} // namespace
} // namespace brhost
