// The picker's colour hub in the real host: typed fields, the hexadecimal
// field, Only Web Colors, the gamut warning, the eyedropper into the quick
// swatches, and settings that survive from one host process to the next.
#include "plugin_run_fixture.h"

#include <QColor>
#include <QImage>

#include <fstream>

namespace brtest {
namespace {

using ColourHub = PluginRunTest;

// Item rectangles in dialog pixels (template units x 3/2 and y 7/4).
const QRect kColorField(10, 36, 262, 262);
const QRect kSlider(276, 36, 45, 262);
const QPoint kSelectedUpper(369, 50);
const QPoint kSelectedLower(369, 105);
// Quick swatch cells are 21 x 23 pixels; points in the item.
const char* kSlot3 = "73 11";
const char* kSlot5 = "31 34";
const QPoint kSlot3InWindow(442 + 73, 47 + 11);

long Host16(int v) {
    return v * 257L;
}

int Differing(const QImage& a, const QImage& b, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixelColor(x, y) != b.pixelColor(x, y)) ++n;
    return n;
}

std::string Backspaces(int item, int n) {
    std::string keys;
    for (int i = 0; i < n; ++i)
        keys += "key Backspace " + std::to_string(item) + "\n";
    return keys;
}

TEST_F(ColourHub, TypedRedFollowsEverywhereAndKeepsWhatWasTyped) {
    const std::string before = (folder_ / "before.png").string();
    const std::string after = (folder_ / "after.png").string();
    const HostRun run =
        Run("pick", {"--rgb", "10,20,30", "--json"},
            "wait Brindel\nclick 1029\nprint 1001\nprint 1007\nprint 1010\nprint 1014\n"
            "screenshot " +
                before + "\n" + Backspaces(1004, 3) +
                "type 1004 300\ncommit\n"
                "expect 1004 text 255\nexpect 1005 text 20\nexpect 1006 text 30\n"
                "expect 1119 text FF141E\nprint 1001\nprint 1007\nprint 1010\nprint 1014\n"
                "screenshot " +
                after + "\nclick 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.JsonArrayItem("host", 0), Host16(255)) << run.out;
    EXPECT_EQ(run.JsonArrayItem("host", 1), Host16(20));
    EXPECT_EQ(run.JsonArrayItem("host", 2), Host16(30));

    // HSB, Lab, CMYK and HVC all show something else afterwards.
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1)
        if (run.out.compare(at, 5, "item ") == 0) lines.push_back(run.out.substr(at, end - at));
    ASSERT_EQ(lines.size(), 8u) << run.out;
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(lines[i], lines[i + 4]);

    const QImage first(QString::fromStdString(before)), second(QString::fromStdString(after));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second.pixelColor(kSelectedUpper), QColor(255, 20, 30));
    EXPECT_EQ(first.pixelColor(kSelectedUpper), QColor(10, 20, 30));
    EXPECT_EQ(second.pixelColor(kSelectedLower), QColor(10, 20, 30)) << "the incoming colour stays";
    EXPECT_GT(Differing(first, second, kColorField), 10000);
    EXPECT_GT(Differing(first, second, kSlider), 1000);
}

TEST_F(ColourHub, HexFieldLoadsOnlyANewColour) {
    const HostRun same = Run("pick", {"--rgb", "255,255,255", "--json"},
                             "wait Brindel\ntype 1119 FFFFFF\ncommit\nexpect 1004 text 255\n"
                             "expect 1002 text 0\nexpect 1119 text FFFFFF\nclick 1\n");
    ASSERT_EQ(same.exitCode, 0) << same.err << same.out;
    EXPECT_EQ(same.JsonArrayItem("host", 2), Host16(255));

    const HostRun blue =
        Run("pick", {"--rgb", "10,10,10", "--json"},
            "wait Brindel\n" + Backspaces(1119, 6) +
                "type 1119 0000ff\ncommit\nexpect 1004 text 0\nexpect 1005 text 0\n"
                "expect 1006 text 255\nexpect 1001 text 240\n"
                "expect 1119 text 0000ff\nclick 1\n");
    ASSERT_EQ(blue.exitCode, 0) << blue.err << blue.out;
    EXPECT_EQ(blue.JsonArrayItem("host", 0), 0);
    EXPECT_EQ(blue.JsonArrayItem("host", 2), Host16(255));
}

TEST_F(ColourHub, OnlyWebColorsShowsAndReturnsTheSnappedColour) {
    const HostRun run =
        Run("pick", {"--rgb", "10,20,30", "--json"},
            "wait Brindel\nexpect 1044 visible 1\nclick 1036\n"
            "expect 1004 text 0\nexpect 1005 text 0\nexpect 1006 text 51\n"
            "expect 1119 text 000033\nexpect 1044 visible 0\nexpect 1045 visible 0\n"
            "click 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.JsonArrayItem("host", 0), 0);
    EXPECT_EQ(run.JsonArrayItem("host", 2), Host16(51));
}

TEST_F(ColourHub, GamutWarningAppliesTheInGamutColourAndHides) {
    const std::string shot = (folder_ / "gamut.png").string();
    const HostRun run = Run("pick", {"--rgb", "0,0,255", "--json"},
                            "wait Brindel\nexpect 1042 visible 1\nexpect 1043 visible 1\n"
                            "screenshot " +
                                shot +
                                "\nclick 1043\n"
                                "expect 1042 visible 0\nexpect 1043 visible 0\nclick 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.JsonText("space"), "cmyk") << run.out;
    const QImage image(QString::fromStdString(shot));
    ASSERT_FALSE(image.isNull());
    // The swatch (item 1043) shows the in-gamut blue, duller than pure blue.
    const QColor swatch = image.pixelColor(276 * 3 / 2 + 7, 31 * 7 / 4 + 7);
    EXPECT_GT(swatch.blue(), swatch.red());
    EXPECT_GT(swatch.red() + swatch.green(), 0);
}

TEST_F(ColourHub, EyedropperFillsTheCurrentSwatchAndSettingsOutliveTheProcess) {
    const auto image = folder_ / "solid.ppm";
    {
        std::ofstream out(image, std::ios::binary);
        out << "P6\n200 200\n255\n";
        for (int i = 0; i < 200 * 200; ++i)
            out << char(12) << char(34) << char(56);
    }
    const std::string shot = (folder_ / "swatches.png").string();
    const HostRun first =
        Run("pick", {"--rgb", "0,0,0", "--image", image.string(), "--json"},
            std::string("wait Brindel\nclick 1047\nclick 1029\nclick 1046 ") + kSlot3 +
                "\nexpect 1004 text 192\npress-window 150 150\nrelease-window 150 150\n"
                "expect 1004 text 12\nscreenshot " +
                shot + "\nclick 1046 " + kSlot5 + "\nexpect 1004 text 255\nclick 1\n");
    ASSERT_EQ(first.exitCode, 0) << first.err << first.out;
    EXPECT_EQ(first.JsonArrayItem("host", 0), Host16(255)) << "slot 5 is red";
    const QImage swatches(QString::fromStdString(shot));
    ASSERT_FALSE(swatches.isNull());
    EXPECT_EQ(swatches.pixelColor(kSlot3InWindow), QColor(12, 34, 56));

    const HostRun second =
        Run("pick", {"--rgb", "200,200,200", "--json"},
            std::string("wait Brindel\nexpect 1047 value 1\nexpect 1017 visible 1\n"
                        "expect 1014 visible 0\nexpect 1029 value 1\nexpect 1020 value 0\n"
                        "click 1046 ") +
                kSlot3 + "\nexpect 1004 text 12\nclick 1\n");
    ASSERT_EQ(second.exitCode, 0) << second.err << second.out;
    EXPECT_EQ(second.JsonArrayItem("host", 0), Host16(12));
    EXPECT_EQ(second.JsonArrayItem("host", 2), Host16(56));
}

} // namespace
} // namespace brtest
