// The colour displays in the real host, read back from the window's pixels
// and from the colour each run hands back.
#include "plugin_run_fixture.h"

#include <QColor>
#include <QImage>

namespace brtest {
namespace {

using ColourDisplays = PluginRunTest;

// The selected colour is 76 x 82 pixels in both windows; a point in the
// lower half, where the incoming colour shows.
const char* kSelectedLowerClick = "38 66";

// The libraries window's selected colour: a click on its lower half hands
// the incoming colour to the window, which takes the book colour nearest to
// it, as it does when it opens.
TEST_F(ColourDisplays, InTheLibrariesTheLowerHalfTakesTheBookColourNearestTheIncomingOne) {
    const std::vector<std::string> incoming = {"--rgb", "200,30,40", "--json"};
    const std::string open = "clock virtual\nwait Brindel\nclick 1000\nwait Libraries\n";
    const std::string typeHundred = "key 1\nadvance 400\nkey 0\nadvance 999\nkey 0\n";
    const std::string shot = (folder_ / "libraries.png").string();
    // The swatch book is remembered for the runs after this one.
    ASSERT_EQ(Run("pick", incoming, open + "choose 1002 2\nclick 1\n").exitCode, 0);

    const HostRun opened = Run("pick", incoming, open + "click 1\n");
    const HostRun typed = Run("pick", incoming, open + typeHundred + "click 1\n");
    const HostRun restored = Run("pick", incoming,
                                 open + typeHundred + "screenshot " + shot + "\nclick 1001 " +
                                     kSelectedLowerClick + "\nclick 1\n");
    for (const HostRun* run : {&opened, &typed, &restored})
        ASSERT_EQ(run->exitCode, 0) << run->err << run->out;
    EXPECT_NE(typed.out, opened.out) << "code 100 is another colour";
    EXPECT_EQ(restored.out, opened.out);

    const QImage image(QString::fromStdString(shot));
    ASSERT_FALSE(image.isNull());
    // Item 1001 at (240, 43): the incoming colour below, exactly.
    EXPECT_EQ(image.pixelColor(240 + 38, 43 + 66), QColor(200, 30, 40));
    EXPECT_NE(image.pixelColor(240 + 38, 43 + 15), QColor(200, 30, 40));
}

} // namespace
} // namespace brtest
