// The eyedropper on a real X display (an Xvfb of the test's own): a press on
// the document window dragged over another program's pixels, here the root
// window painted by xsetroot, takes their colour into the picker and the
// current quick swatch. Skipped where no X server can be started.
#include "plugin_run_fixture.h"
#include "script_steps.h"
#include "xvfb_display.h"

#include "resources/PickerItems.h"

#include <QColor>
#include <QImage>

namespace brtest {
namespace {

std::string Id(int32_t item) { return std::to_string(item); }

// The screen is wide enough that this point lies right of the picker and
// above the document window: only the root window is there.
constexpr const char* kDesktopPoint = "1200 40";
// Inside quick swatch 0, the current one in fresh settings (window pixels).
const QPoint kSlot0InWindow(442 + 10, 47 + 10);

class ScreenEyedropper : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        if (!display_.started()) GTEST_SKIP() << "no X server could be started (Xvfb)";
        const ChildRun paint =
            ChildProcess("/usr/bin/xsetroot", {"-solid", "#123456"}, {{"DISPLAY", display_.name()}})
                .finish();
        if (paint.exitCode != 0) GTEST_SKIP() << "xsetroot could not paint the root window";
    }

    HostRun pickOnDisplay(const std::string& script) {
        return host({"pick", "--plugin", BRINDEL_MODULE_PATH, "--rgb", "200,100,50", "--script",
                     writeFile("script.txt", script)},
                    {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display_.name()}});
    }

    XvfbDisplay display_{1600, 1000};
};

TEST_F(ScreenEyedropper, DragFromTheDocumentWindowTakesAnotherProgramsPixel) {
    const std::string shot = (folder_ / "picker.png").string();
    const HostRun run =
        pickOnDisplay("wait Brindel\npress-window 150 150\nmove-screen " +
                      std::string(kDesktopPoint) + "\nexpect " + Id(PickerItem::kHexField) +
                      " text 123456\nrelease-screen " + kDesktopPoint + "\nscreenshot " + shot +
                      // The release let the mouse go: a move out there reaches no host window.
                      "\nmove-screen " + kDesktopPoint + "\n" + steps::Click(PickerItem::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_TRUE(run.OutContains("rgb 18,52,86 #123456")) << run.out;
    EXPECT_TRUE(run.OutContains("no host window at 1200,40")) << run.out;
    const QImage picker(QString::fromStdString(shot));
    ASSERT_FALSE(picker.isNull());
    EXPECT_EQ(picker.pixelColor(kSlot0InWindow), QColor(0x12, 0x34, 0x56));
}

// Without a press on a host window first, nothing grabs the mouse and a
// drag out on the desktop belongs to the desktop alone.
TEST_F(ScreenEyedropper, ADragThatStartsOnTheDesktopTakesNothing) {
    const HostRun run = pickOnDisplay(std::string("wait Brindel\npress-screen ") + kDesktopPoint +
                                      "\nmove-screen " + kDesktopPoint + "\nrelease-screen " +
                                      kDesktopPoint + "\nexpect " + Id(PickerItem::kHexField) +
                                      " text C86432\n" + steps::Click(PickerItem::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_TRUE(run.OutContains("rgb 200,100,50 #C86432")) << run.out;
}

} // namespace
} // namespace brtest
