// The colour displays in the real host, read back from the window's pixels
// and from the colour each run hands back.
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"

#include <QColor>
#include <QImage>

namespace brtest {
namespace {

using ColourDisplays = PluginRunTest;

using namespace LibrariesItem;
using namespace steps;

// The selected colour is 76 x 82 pixels in both windows; a point in the
// lower half, where the incoming colour shows.
const QPoint kSelectedLowerClick(38, 66);

// The libraries window's selected colour: a click on its lower half hands
// the incoming colour to the window, which takes the book colour nearest to
// it, as it does when it opens.
TEST_F(ColourDisplays, InTheLibrariesTheLowerHalfTakesTheBookColourNearestTheIncomingOne) {
    const std::vector<std::string> incoming = {"--rgb", "200,30,40", "--json"};
    const std::string open =
        VirtualClock() + Wait("Brindel") + Click(PickerItem::kColorLibraries) + Wait("Libraries");
    const std::string typeHundred = Key("1") + Advance(400) + Key("0") + Advance(999) + Key("0");
    const std::string shot = (folder_ / "libraries.png").string();
    // The swatch book is remembered for the runs after this one.
    ASSERT_EQ(Run("pick", incoming, open + Choose(kBookPopup, 2) + Click(kOk)).exitCode, 0);

    const HostRun opened = Run("pick", incoming, open + Click(kOk));
    const HostRun typed = Run("pick", incoming, open + typeHundred + Click(kOk));
    const HostRun restored = Run(
        "pick", incoming,
        open + typeHundred + Screenshot(shot) +
            Click(kSelectedColor, kSelectedLowerClick.x(), kSelectedLowerClick.y()) + Click(kOk));
    for (const HostRun* run : {&opened, &typed, &restored})
        ASSERT_EQ(run->exitCode, 0) << run->err << run->out;
    EXPECT_NE(typed.out, opened.out) << "code 100 is another colour";
    EXPECT_EQ(restored.out, opened.out);

    const QImage image(QString::fromStdString(shot));
    ASSERT_FALSE(image.isNull());
    // The selected colour lies at (240, 43): the incoming colour below, exactly.
    EXPECT_EQ(image.pixelColor(QPoint(240, 43) + kSelectedLowerClick), QColor(200, 30, 40));
    EXPECT_NE(image.pixelColor(240 + 38, 43 + 15), QColor(200, 30, 40));
}

} // namespace
} // namespace brtest
