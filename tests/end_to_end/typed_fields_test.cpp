// Typed numbers in the real host: what a field shows after a commit is what
// it stored, and what the window shows is what OK returns. Each case is a
// fault a person met: a refused text leaving a hidden 0 behind, a typed
// full turn shown but not applied, a fraction rounded by the host before
// the plug-in could cut it, and unit marks drawn twice.
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "resources/PickerItems.h"

#include <QColor>
#include <QImage>

#include <array>

namespace brtest {
namespace {

using namespace steps;
using TypedFields = PluginRunTest;

// The text of the last "print" line of an item.
std::string PrintedText(const HostRun& run, int32_t id) {
    const std::string key = "item " + std::to_string(id) + " text=\"";
    const std::size_t at = run.out.rfind(key);
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size();
    return run.out.substr(from, run.out.find('"', from) - from);
}

// The window's hex field at the end agrees with the colour OK returned.
void ExpectReturnsWhatItShows(const HostRun& run) {
    EXPECT_EQ("#" + PrintedText(run, PickerItem::kHexField), run.JsonText("hex")) << run.out;
}

TEST_F(TypedFields, ARefusedTextLeavesNoHiddenValue) {
    // "x" is no number: the host puts "10" back at the commit. Green's
    // commit then builds the colour from what the fields show.
    const HostRun run =
        Run("pick", {"--rgb", "10,20,30", "--json"},
            Wait("Brindel") + Erase(PickerItem::kRedField) + Type(PickerItem::kRedField, "x") +
                Enter(PickerItem::kGreenField, "50") + ExpectText(PickerItem::kRedField, "10") +
                ExpectText(PickerItem::kGreenField, "50") +
                ExpectText(PickerItem::kHexField, "0A321E") + Print(PickerItem::kHexField) +
                Click(PickerItem::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.JsonArrayItem("components", 0), 10) << run.out;
    EXPECT_EQ(run.JsonArrayItem("components", 1), 50);
    EXPECT_EQ(run.JsonArrayItem("components", 2), 30);
    ExpectReturnsWhatItShows(run);
}

// The palette settings: a refused contrast keeps 20, and so does the
// palette built next; a text field's junk shows its old value again.
TEST_F(TypedFields, ARefusedPaletteSettingKeepsTheValueShown) {
    const HostRun run =
        Run("pick", {"--rgb", "200,60,40", "--json"},
            Wait("Brindel") + Erase(PickerItem::kContrastField) +
                Type(PickerItem::kContrastField, "abc") + Commit() +
                ExpectText(PickerItem::kContrastField, "20") +
                Enter(PickerItem::kAccuracyField, "junk") +
                ExpectText(PickerItem::kAccuracyField, "0.50") + Click(PickerItem::kCreatePalette) +
                ExpectText(PickerItem::kResultContrastLabel, "20") + Click(PickerItem::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
}

TEST_F(TypedFields, ATypedFullTurnIsAppliedAtOnce) {
    // HSB: blue's hue typed as 360 is red at once, shown as 0.
    const HostRun hsb = Run("pick", {"--rgb", "0,0,255", "--json"},
                            Wait("Brindel") + Enter(PickerItem::kHsbHueField, "360") +
                                ExpectText(PickerItem::kHsbHueField, "0") +
                                ExpectText(PickerItem::kHexField, "FF0000") +
                                Enter(PickerItem::kHsbSaturationField, "50") +
                                ExpectText(PickerItem::kHexField, "FF7F7F") +
                                Print(PickerItem::kHexField) + Click(PickerItem::kOk));
    ASSERT_EQ(hsb.exitCode, 0) << hsb.err << hsb.out;
    EXPECT_EQ(hsb.JsonText("hex"), "#FF7F7F");

    // HVC: the hue field shows 0 and the colour leaves blue at once.
    const HostRun hvc =
        Run("pick", {"--rgb", "0,0,255", "--json"},
            Wait("Brindel") + Enter(PickerItem::kHvcHueField, "360") +
                ExpectText(PickerItem::kHvcHueField, "0") + Print(PickerItem::kHexField) +
                Print(PickerItem::kMunsellHueField) + Click(PickerItem::kOk));
    ASSERT_EQ(hvc.exitCode, 0) << hvc.err << hvc.out;
    EXPECT_NE(hvc.JsonText("hex"), "#0000FF") << hvc.out;
    EXPECT_EQ(PrintedText(hvc, PickerItem::kMunsellHueField), "R  0.00");
    ExpectReturnsWhatItShows(hvc);
}

TEST_F(TypedFields, TypedFractionsAreCutTowardZero) {
    struct Case {
        const char* option;
        const char* start;
        int32_t field;
        const char* typed;
        const char* shown; // and stored: the returned component
        int component;
        int stored;
    };
    // Red 9.6 is 9; 9.7 % is stored as 9 %; Lab's signed axes cut toward
    // zero too: -4.8 is -4.
    const std::array<Case, 3> cases{{
        {"--rgb", "10,20,30", PickerItem::kRedField, "9.6", "9", 0, 9},
        {"--hsb", "120,50,50", PickerItem::kHsbSaturationField, "9.7", "9", 1, 9},
        {"--lab", "50,20,-30", PickerItem::kLabBField, "-4.8", "-4", 2, -4},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const HostRun run =
            Run("pick", {c.option, c.start, "--json"},
                Wait("Brindel") + Enter(c.field, c.typed) + ExpectText(c.field, c.shown) +
                    Print(PickerItem::kHexField) + Click(PickerItem::kOk));
        ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
        EXPECT_EQ(run.JsonArrayItem("components", c.component), c.stored) << run.out;
        ExpectReturnsWhatItShows(run);
    }
}

// With Only Web Colors on, what is typed shows as the snapped colour the
// window returns: a red field, and a hexadecimal text once committed.
TEST_F(TypedFields, TypedValuesShowTheSnappedColourWithOnlyWebColors) {
    const HostRun run = Run(
        "pick", {"--rgb", "10,20,30", "--json"},
        Wait("Brindel") + Click(PickerItem::kOnlyWebColors) + Enter(PickerItem::kRedField, "240") +
            ExpectText(PickerItem::kRedField, "255") + ExpectText(PickerItem::kHexField, "FF0033") +
            Erase(PickerItem::kHexField) + Type(PickerItem::kHexField, "0A141E") + Commit() +
            ExpectText(PickerItem::kHexField, "000033") + ExpectText(PickerItem::kBlueField, "51") +
            Print(PickerItem::kHexField) + Click(PickerItem::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.JsonText("hex"), "#000033") << run.out;
    ExpectReturnsWhatItShows(run);
}

// Every degree and percent mark stands once, in the dialog's unit label:
// the fields' own right ends hold no ink.
TEST_F(TypedFields, EachUnitMarkIsShownOnceBesideItsField) {
    const std::string shot = (folder_ / "units.png").string();
    constexpr std::array kFields = {
        PickerItem::kHsbHueField,        PickerItem::kHsbSaturationField,
        PickerItem::kHsbBrightnessField, PickerItem::kLabLField,
        PickerItem::kCyanField,          PickerItem::kMagentaField,
        PickerItem::kYellowField,        PickerItem::kBlackField,
        PickerItem::kHvcHueField,        PickerItem::kHvcValueField,
        PickerItem::kHvcChromaField};
    std::string script = Wait("Brindel");
    for (int32_t field : kFields) script += Print(field);
    for (int32_t label : {PickerItem::kHsbHueUnit, PickerItem::kHsbSaturationUnit,
                          PickerItem::kCyanUnit, PickerItem::kHvcHueUnit})
        script += Expect(label, "visible", "1");
    const HostRun run =
        Run("pick", {"--rgb", "200,100,50"}, script + Screenshot(shot) + Click(PickerItem::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const QImage image(QString::fromStdString(shot));
    ASSERT_FALSE(image.isNull());
    for (int32_t field : kFields) {
        SCOPED_TRACE(field);
        const QRect bounds = ItemBounds(run, field);
        ASSERT_FALSE(bounds.isEmpty()) << run.out;
        // The numbers are at most three digits at the left; a unit mark of
        // the field's own would sit in its last 12 pixels, inside the frame.
        int ink = 0;
        for (int y = bounds.top() + 4; y < bounds.bottom() - 3; ++y)
            for (int x = bounds.right() - 12; x < bounds.right() - 3; ++x)
                ink += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
        EXPECT_EQ(ink, 0);
    }
}

} // namespace
} // namespace brtest
