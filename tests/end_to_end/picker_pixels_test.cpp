// What the plug-in draws itself, read back from the host's grab of the
// picker window: the disclosure triangles in their state and colour.
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "resources/PickerItems.h"

#include <QColor>
#include <QImage>

namespace brtest {
namespace {

using PickerPixels = PluginRunTest;

// Pixels of exactly that colour inside an item's bounds (dialog pixels).
int CountInItem(const QImage& image, const QRect& item, QColor colour) {
    int count = 0;
    const QRect inside = item.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

TEST_F(PickerPixels, TrianglesShowTheirStateAndWhetherTheyCanBeUsed) {
    const std::string before = (folder_ / "before.png").string();
    const std::string after = (folder_ / "after.png").string();
    const HostRun run = Run("pick", {},
                            steps::Wait("Brindel") + steps::Screenshot(before) +
                                steps::Click(PickerItem::kCreatePalette) +
                                steps::Screenshot(after) + steps::Click(PickerItem::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage first(QString::fromStdString(before));
    const QImage second(QString::fromStdString(after));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());

    // Item bounds from the dialog template: 1066 at y 192, 1092 at y 232
    // (units; x 3/2 and y 7/4 make pixels), both the full width, 10 high.
    const QRect palette(0, 336, 657, 10);
    const QRect results(0, 406, 657, 10);
    const QColor black(0, 0, 0);
    const QColor disabled(160, 160, 160);
    // Open: a wide arrow pointing down; closed: a small one pointing right.
    EXPECT_GE(CountInItem(first, palette, black), 60);
    EXPECT_EQ(CountInItem(first, results, black), 0);
    const int closedGrey = CountInItem(first, results, disabled);
    EXPECT_GE(closedGrey, 10);
    EXPECT_LT(closedGrey, 40);
    // "Create Palette" enables the results and opens them.
    EXPECT_GT(second.height(), first.height());
    EXPECT_GE(CountInItem(second, results, black), 60);
    EXPECT_EQ(CountInItem(second, results, disabled), 0);
}

} // namespace
} // namespace brtest
