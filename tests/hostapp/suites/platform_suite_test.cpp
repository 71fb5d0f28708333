/*
 * Tests the platform suite and the helpers behind it. readRegistryString answers one registry
 * value from an install folder. The module file name follows the emulated editor kind. Window
 * services answer "cannot". UI timers run on a Qt event loop. platformSuite registers into one
 * static SuiteRegistry on every call and returns what find answers; the tests rely on the latest
 * config being the one answered.
 */
#include "hostapp/suites/platform_suite.h"
#include "hostapp/suites/registry_lookup.h"
#include "hostapp/suites/ui_timers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

namespace brhost {
namespace {

const BrPlatformSuite* platformSuite(const HostConfig& config) {
    // The registry is static, so the returned suite pointer stays valid after the function
    // returns.
    static SuiteRegistry registry;
    registerPlatformSuite(registry, config, {});
    return static_cast<const BrPlatformSuite*>(
        registry.find(BR_PLATFORM_SUITE, BR_PLATFORM_SUITE_VERSION));
}

TEST(RegistryLookup, AnswersTheInstallFolderForTheEditorsKeyOnly) {
    struct Case {
        uint32_t root;
        const char* key;
        const char* value;
        bool found;
    };
    // Only one combination answers: the local-machine root, that exact key matched
    // case-insensitively with at most one trailing backslash, and the ApplicationPath value.
    // Another version, value name or root, a doubled trailing backslash, or an empty key all
    // answer false.
    const std::array<Case, 7> cases = {{
        {BR_REGISTRY_LOCAL_MACHINE, "SOFTWARE\\Adobe\\Photoshop\\9.0\\", "ApplicationPath", true},
        {BR_REGISTRY_LOCAL_MACHINE, "software\\adobe\\photoshop\\9.0", "applicationpath", true},
        {BR_REGISTRY_LOCAL_MACHINE, "SOFTWARE\\Adobe\\Photoshop\\10.0\\", "ApplicationPath", false},
        {BR_REGISTRY_LOCAL_MACHINE, "SOFTWARE\\Adobe\\Photoshop\\9.0\\", "Path", false},
        {0x80000001u, "SOFTWARE\\Adobe\\Photoshop\\9.0\\", "ApplicationPath", false},
        {BR_REGISTRY_LOCAL_MACHINE, "SOFTWARE\\Adobe\\Photoshop\\9.0\\\\", "ApplicationPath",
         false},
        {BR_REGISTRY_LOCAL_MACHINE, "", "ApplicationPath", false},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        char buffer[4096] = "untouched";
        EXPECT_EQ(readRegistryString("/opt/editor", c.root, c.key, c.value, buffer, sizeof buffer),
                  c.found);
        if (c.found) {
            // The answer is the folder with a slash appended: "/opt/editor" gives "/opt/editor/".
            EXPECT_STREQ(buffer, "/opt/editor/");
        }
    }
}

TEST(RegistryLookup, AValueThatDoesNotFitAnswersFalse) {
    const char* key = "SOFTWARE\\Adobe\\Photoshop\\9.0\\";
    const std::string folder = "/opt/editor"; // answered as "/opt/editor/" plus terminator: 13
    char buffer[16];
    EXPECT_TRUE(
        readRegistryString(folder, BR_REGISTRY_LOCAL_MACHINE, key, "ApplicationPath", buffer, 13));
    // 12 bytes are one short of the 13 needed, so the read answers false instead of cutting the
    // path.
    EXPECT_FALSE(
        readRegistryString(folder, BR_REGISTRY_LOCAL_MACHINE, key, "ApplicationPath", buffer, 12));
    // A 5000-character folder cannot fit the 16-byte buffer; an empty folder and a null buffer
    // also answer false.
    EXPECT_FALSE(readRegistryString(std::string(5000, 'x'), BR_REGISTRY_LOCAL_MACHINE, key,
                                    "ApplicationPath", buffer, sizeof buffer));
    EXPECT_FALSE(readRegistryString("", BR_REGISTRY_LOCAL_MACHINE, key, "ApplicationPath", buffer,
                                    sizeof buffer));
    EXPECT_FALSE(
        readRegistryString(folder, BR_REGISTRY_LOCAL_MACHINE, key, "ApplicationPath", nullptr, 13));
}

TEST(PlatformSuite, ModuleFileNameFollowsTheEmulatedEditorAndIsCutToFit) {
    HostConfig config;
    char name[260];
    // Only the part after the last backslash is checked, and it changes with config.editor.
    platformSuite(config)->getHostModuleFileName(name, sizeof name);
    EXPECT_STREQ(std::strrchr(name, '\\'), "\\Photoshop.exe");
    config.editor = EditorKind::Elements;
    platformSuite(config)->getHostModuleFileName(name, sizeof name);
    EXPECT_STREQ(std::strrchr(name, '\\'), "\\PhotoshopElementsEditor.exe");
    // Four bytes hold three characters and the terminator, so the name is cut down to its drive
    // prefix.
    char small[4] = "xxx";
    platformSuite(config)->getHostModuleFileName(small, sizeof small);
    EXPECT_STREQ(small, "C:\\");
}

TEST(PlatformSuite, WindowServicesNotProvidedAnswerCannot) {
    const BrPlatformSuite* suite = platformSuite({});
    uint8_t rgb[3];
    // None of screen pixel, window context or mouse watch is provided; each answers false or null.
    EXPECT_FALSE(suite->getScreenPixel(0, 0, rgb));
    EXPECT_EQ(suite->getWindowContext(nullptr), nullptr);
    EXPECT_EQ(suite->installMouseWatch(nullptr), nullptr);
}

// A timer that stops itself from its own third tick, as the page slider does
// when the button is released.
TEST(UiTimers, TicksRepeatOnTheEventLoopAndStopFromInsideATick) {
    int argc = 1;
    char arg0[] = "test";
    char* argv[] = {arg0, nullptr};
    // Timers run on the application's event loop, so one must exist before startUiTimer can answer
    // a nonzero id.
    QCoreApplication app(argc, argv);

    struct Ticks {
        int count = 0;
        BrTimerId id = 0;
        QEventLoop loop;
    } ticks;
    // A zero interval and a null callback are each refused with id 0 and start nothing.
    EXPECT_EQ(startUiTimer(
                  0, 0, [](void*) {}, nullptr),
              0);
    EXPECT_EQ(startUiTimer(5, 1, nullptr, nullptr), 0);
    // The first tick comes after 5 ms, then one every 1 ms.
    ticks.id = startUiTimer(
        5, 1,
        [](void* data) {
            auto* t = static_cast<Ticks*>(data);
            // The timer is stopped inside the tick and the nested loop is quit, so exec returns
            // after exactly three ticks.
            if (++t->count == 3) {
                stopUiTimer(t->id);
                t->loop.quit();
            }
        },
        &ticks);
    ASSERT_NE(ticks.id, 0);
    EXPECT_EQ(runningUiTimers(), 1);
    ticks.loop.exec();
    EXPECT_EQ(ticks.count, 3);
    EXPECT_EQ(runningUiTimers(), 0);
    stopUiTimer(ticks.id); // a second stop is harmless
    // Delivering pending events and still counting 3 shows the stopped timer sent no further
    // ticks.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks.count, 3);
}

} // namespace
} // namespace brhost
