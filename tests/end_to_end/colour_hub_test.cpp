// The picker's colour hub in the real host: typed fields, the hexadecimal
// field, Only Web Colors, the gamut warning, the eyedropper into the quick
// swatches, and settings that survive from one host process to the next.
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "resources/PickerItems.h"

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
const QPoint kSlot3(73, 11);
const QPoint kSlot5(31, 34);
const QPoint kSlot3InWindow = QPoint(442, 47) + kSlot3;

// Scales a byte to the host's 16-bit component by multiplying by 257, so 255 gives 65535 and 20
// gives 5140.
long Host16(int v) { return v * 257L; }

// Counts the pixels that differ between two grabs of the same size inside r, both edges included;
// the field's 262 x 262 rectangle holds 68644 pixels.
int Differing(const QImage& a, const QImage& b, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixelColor(x, y) != b.pixelColor(x, y)) ++n;
    return n;
}

using namespace PickerItem;
using namespace steps;

// Clicks one cell of the quick swatches, at a point given relative to that item.
std::string ClickSwatch(const QPoint& slot) { return Click(kQuickSwatches, slot.x(), slot.y()); }

// Typing 300 into red is held to 255, so the hex field reads FF141E while green and blue keep
// their typed 20 and 30.
TEST_F(ColourHub, TypedRedFollowsEverywhereAndKeepsWhatWasTyped) {
    const std::string before = (folder_ / "before.png").string();
    const std::string after = (folder_ / "after.png").string();
    const HostRun run =
        Run("pick", {"--rgb", "10,20,30", "--json"},
            Wait("Brindel") + Click(kHvcHueRadio) + Print(kHsbHueField) + Print(kLabLField) +
                Print(kCyanField) + Print(kHvcHueField) + Screenshot(before) + Erase(kRedField, 3) +
                Type(kRedField, "300") + Commit() + ExpectText(kRedField, "255") +
                ExpectText(kGreenField, "20") + ExpectText(kBlueField, "30") +
                ExpectText(kHexField, "FF141E") + Print(kHsbHueField) + Print(kLabLField) +
                Print(kCyanField) + Print(kHvcHueField) + Screenshot(after) + Click(kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.JsonArrayItem("host", 0), Host16(255)) << run.out;
    EXPECT_EQ(run.JsonArrayItem("host", 1), Host16(20));
    EXPECT_EQ(run.JsonArrayItem("host", 2), Host16(30));

    // HSB, Lab, CMYK and HVC all show something else afterwards.
    std::vector<std::string> lines;
    // Gathers each output line that begins with "item "; the four Print steps before the edit and
    // the four after should give eight, so lines[i] and lines[i + 4] are the same item before and
    // after.
    for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1)
        if (run.out.compare(at, 5, "item ") == 0) lines.push_back(run.out.substr(at, end - at));
    ASSERT_EQ(lines.size(), 8u) << run.out;
    for (int i = 0; i < 4; ++i) EXPECT_NE(lines[i], lines[i + 4]);

    const QImage first(QString::fromStdString(before)), second(QString::fromStdString(after));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // The upper half of the selected colour follows the edit while the lower half keeps the
    // incoming 10, 20, 30.
    EXPECT_EQ(second.pixelColor(kSelectedUpper), QColor(255, 20, 30));
    EXPECT_EQ(first.pixelColor(kSelectedUpper), QColor(10, 20, 30));
    EXPECT_EQ(second.pixelColor(kSelectedLower), QColor(10, 20, 30)) << "the incoming colour stays";
    // A red change redraws most of the field and slider, not only the marker, hence these large
    // counts.
    EXPECT_GT(Differing(first, second, kColorField), 10000);
    EXPECT_GT(Differing(first, second, kSlider), 1000);
}

// Typing the hex of the colour already shown changes nothing; typing another one loads it and
// leaves the text as typed, in lower case.
TEST_F(ColourHub, HexFieldLoadsOnlyANewColour) {
    const HostRun same = Run(
        "pick", {"--rgb", "255,255,255", "--json"},
        Wait("Brindel") + Type(kHexField, "FFFFFF") + Commit() + ExpectText(kRedField, "255") +
            ExpectText(kHsbSaturationField, "0") + ExpectText(kHexField, "FFFFFF") + Click(kOk));
    ASSERT_EQ(same.exitCode, 0) << same.err << same.out;
    EXPECT_EQ(same.JsonArrayItem("host", 2), Host16(255));

    const HostRun blue =
        Run("pick", {"--rgb", "10,10,10", "--json"},
            Wait("Brindel") + Erase(kHexField, 6) + Type(kHexField, "0000ff") + Commit() +
                ExpectText(kRedField, "0") + ExpectText(kGreenField, "0") +
                ExpectText(kBlueField, "255") + ExpectText(kHsbHueField, "240") +
                ExpectText(kHexField, "0000ff") + Click(kOk));
    ASSERT_EQ(blue.exitCode, 0) << blue.err << blue.out;
    EXPECT_EQ(blue.JsonArrayItem("host", 0), 0);
    EXPECT_EQ(blue.JsonArrayItem("host", 2), Host16(255));
}

// Only Web Colors snaps each byte to the nearest multiple of 51: 10 and 20 go to 0, 30 goes to 51,
// and the web warning then hides.
TEST_F(ColourHub, OnlyWebColorsShowsAndReturnsTheSnappedColour) {
    const HostRun run =
        Run("pick", {"--rgb", "10,20,30", "--json"},
            Wait("Brindel") + ExpectVisible(kWebWarningIcon, true) + Click(kOnlyWebColors) +
                ExpectText(kRedField, "0") + ExpectText(kGreenField, "0") +
                ExpectText(kBlueField, "51") + ExpectText(kHexField, "000033") +
                ExpectVisible(kWebWarningIcon, false) + ExpectVisible(kWebWarningSwatch, false) +
                Click(kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.JsonArrayItem("host", 0), 0);
    EXPECT_EQ(run.JsonArrayItem("host", 2), Host16(51));
}

// Pure blue is outside the printing gamut; clicking the warning swatch applies the in-gamut
// colour, which the host receives in the CMYK space.
TEST_F(ColourHub, GamutWarningAppliesTheInGamutColourAndHides) {
    const std::string shot = (folder_ / "gamut.png").string();
    const HostRun run =
        Run("pick", {"--rgb", "0,0,255", "--json"},
            Wait("Brindel") + ExpectVisible(kGamutWarningIcon, true) +
                ExpectVisible(kGamutWarningSwatch, true) + Screenshot(shot) +
                Click(kGamutWarningSwatch) + ExpectVisible(kGamutWarningIcon, false) +
                ExpectVisible(kGamutWarningSwatch, false) + Click(kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.JsonText("space"), "cmyk") << run.out;
    const QImage image(QString::fromStdString(shot));
    ASSERT_FALSE(image.isNull());
    // The swatch (item 1043) shows the in-gamut blue, duller than pure blue.
    const QColor swatch = image.pixelColor(276 * 3 / 2 + 7, 31 * 7 / 4 + 7);
    // The swatch pixel sits 7 pixels inside item 1043, whose template corner (276, 31) converts to
    // dialog pixels (414, 54); blue still leads, but red and green are no longer both zero.
    EXPECT_GT(swatch.blue(), swatch.red());
    EXPECT_GT(swatch.red() + swatch.green(), 0);
}

// Writes a binary PPM of 200 x 200 pixels, all 12, 34, 56, for the eyedropper to sample.
TEST_F(ColourHub, EyedropperFillsTheCurrentSwatchAndSettingsOutliveTheProcess) {
    const auto image = folder_ / "solid.ppm";
    {
        std::ofstream out(image, std::ios::binary);
        out << "P6\n200 200\n255\n";
        for (int i = 0; i < 200 * 200; ++i) out << char(12) << char(34) << char(56);
    }
    const std::string shot = (folder_ / "swatches.png").string();
    // Slot 3 first holds a red of 192; a press and release at (150, 150) samples the image into
    // the current swatch, so slot 3 then shows 12, 34, 56, while slot 5 stays pure red.
    const HostRun first =
        Run("pick", {"--rgb", "0,0,0", "--image", image.string(), "--json"},
            Wait("Brindel") + Click(kMunsellNotation) + Click(kHvcHueRadio) + ClickSwatch(kSlot3) +
                ExpectText(kRedField, "192") + PressWindow(150, 150) + ReleaseWindow(150, 150) +
                ExpectText(kRedField, "12") + Screenshot(shot) + ClickSwatch(kSlot5) +
                ExpectText(kRedField, "255") + Click(kOk));
    ASSERT_EQ(first.exitCode, 0) << first.err << first.out;
    EXPECT_EQ(first.JsonArrayItem("host", 0), Host16(255)) << "slot 5 is red";
    const QImage swatches(QString::fromStdString(shot));
    ASSERT_FALSE(swatches.isNull());
    EXPECT_EQ(swatches.pixelColor(kSlot3InWindow), QColor(12, 34, 56));

    // A new host process starts with the Munsell notation, the HVC hue radio and the sampled slot
    // 3 from the first run.
    const HostRun second =
        Run("pick", {"--rgb", "200,200,200", "--json"},
            Wait("Brindel") + ExpectValue(kMunsellNotation, "1") +
                ExpectVisible(kMunsellHueField, true) + ExpectVisible(kHvcHueField, false) +
                ExpectValue(kHvcHueRadio, "1") + ExpectValue(kHsbHueRadio, "0") +
                ClickSwatch(kSlot3) + ExpectText(kRedField, "12") + Click(kOk));
    ASSERT_EQ(second.exitCode, 0) << second.err << second.out;
    // 12 and 56 come back as 3084 and 14392.
    EXPECT_EQ(second.JsonArrayItem("host", 0), Host16(12));
    EXPECT_EQ(second.JsonArrayItem("host", 2), Host16(56));
}

} // namespace
} // namespace brtest
