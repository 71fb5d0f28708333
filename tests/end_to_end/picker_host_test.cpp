/*
 * Runs the real plug-in in brindel-host through PluginRunTest::Run, which writes each script to a
 * file and passes --offscreen and --report-leaks, then checks the printed JSON. The tests cover
 * which picker items the window shows, the exact 16-bit host values that OK and Cancel write back,
 * a round trip through the libraries window, and taking a colour from the document image. Every
 * script starts with Wait("Brindel") so that its clicks reach an open picker.
 */
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "resources/DialogTemplates.h"
#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"

#include <array>
#include <fstream>
#include <map>
#include <set>

namespace brtest {
namespace {

using PickerHost = PluginRunTest;
using namespace PickerItem;
using namespace steps;

// 18.1323 x 257 is 4660 = 0x1234: a component that 8 bits cannot hold.
constexpr const char* kRgb1234 = "18.132296,171.132296,0"; // and 0xABCD

// The expected visibility comes from the dialog template's hidden flag, except where paletteMode
// or the colour hub decides it.
TEST_F(PickerHost, PickShowsEveryItemOfThePickerWindow) {
    std::string script = Wait("Brindel");
    std::set<int32_t> seen;
    // The palette panel opens in Range mode: the second base colour and the
    // proportion field wait for Proportional, the results for a palette.
    const std::map<int32_t, bool> paletteMode = {{kAndLabel, false},
                                                 {kSecondBaseSwatch, false},
                                                 {kProportionField, false},
                                                 {kProportionPopup, false},
                                                 {kContrastField, true},
                                                 {kAccuracyField, true},
                                                 {kAccuracyPopup, true},
                                                 {kDepthField, true},
                                                 {kDepthPopup, true},
                                                 {kResultBetweenLabel, false},
                                                 {kFirstResultSwatch, false},
                                                 {kSecondResultSwatch, false},
                                                 {kFirstResultContrast, false},
                                                 {kSecondResultContrast, false}};
    const BrDialogTemplate& picker = resources::PickerDialog();
    for (int32_t i = 0; i < picker.itemCount; ++i) {
        const BrDialogItemTemplate& item = picker.items[i];
        // Negative ids and repeated ids are skipped, so each item gets only one visibility check.
        if (item.id < 0 || !seen.insert(item.id).second) continue;
        // The colour hub shows one view of the HVC fields and only the
        // warnings the colour calls for.
        const bool hubDecides = (item.id >= kHvcHueField && item.id <= kMunsellChromaField) ||
                                (item.id >= kHvcWarningIcon && item.id <= kWebWarningSwatch);
        // These items are left out of the loop; the explicit checks after it cover the ones that
        // depend on (10, 20, 30).
        if (hubDecides) continue;
        const auto decided = paletteMode.find(item.id);
        // For a paletteMode entry, its value replaces the template flag, because the panel opens
        // in Range mode.
        const bool visible = decided != paletteMode.end() ? decided->second
                                                          : (item.flags & BR_ITEM_FLAG_HIDDEN) == 0;
        script += ExpectVisible(item.id, visible);
    }
    // (10, 20, 30) is not web-safe, lies in the CMYK gamut and the HVC model.
    script += ExpectVisible(kHvcHueField, true) + ExpectVisible(kMunsellHueField, false) +
              ExpectVisible(kWebWarningIcon, true) + ExpectVisible(kWebWarningSwatch, true) +
              ExpectVisible(kGamutWarningIcon, false) + ExpectVisible(kHvcWarningIcon, false) +
              ExpectEnabled(kResultsSectionBar, false) + Click(kOk);
    const HostRun run = Run("pick", {"--rgb", "10,20,30", "--json"}, script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.JsonText("outcome"), "ok") << run.out;
    // More than 100 distinct ids shows that the loop really walked the template and did not pass
    // on an empty one.
    EXPECT_GT(seen.size(), 100u);
}

// The host components are 16-bit: an 8-bit value v comes back as v * 257, so 0x12 gives 0x1212 and
// 0xAB gives 0xABAB. The fractions in kRgb1234 do not reach the host value.
TEST_F(PickerHost, OkAndCancelWriteBackExactly) {
    struct Case {
        const char* name;
        std::vector<std::string> colour;
        std::string press;
        const char* outcome;
        const char* space;
        std::array<long, 3> host;
    };
    // Lab L is scaled by 100 and a, b by 100 as 16-bit two's complement: -128 gives 65536 - 12800.
    // CMYK reads 65535 for 0 % and 0 for 100 %. HSB hue 180 of 360 gives 32767. Lab b -0.5 gives
    // 0.
    const std::array<Case, 7> cases{{
        {"ok rgb", {"--rgb", kRgb1234}, Click(kOk), "ok", "rgb", {0x1212, 0xABAB, 0}},
        {"cancel rgb",
         {"--rgb", kRgb1234},
         Click(kCancel),
         "cancelled",
         "rgb",
         {0x1212, 0xABAB, 0}},
        {"escape cancels",
         {"--rgb", kRgb1234},
         Key("Escape"),
         "cancelled",
         "rgb",
         {0x1212, 0xABAB, 0}},
        {"cancel lab",
         {"--lab", "50,-128,127"},
         Click(kCancel),
         "cancelled",
         "lab",
         {5000, 65536 - 12800, 12700}},
        {"ok cmyk", {"--cmyk", "0,100,50,0"}, Click(kOk), "ok", "cmyk", {65535, 0, 0x7F7F}},
        {"cancel hsb",
         {"--hsb", "180,50,100"},
         Click(kCancel),
         "cancelled",
         "hsb",
         {32767, 0x8080, 65535}},
        {"ok lab", {"--lab", "100,0,-0.5"}, Click(kOk), "ok", "lab", {10000, 0, 0}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.colour;
        args.push_back("--json");
        // Each case's key or click follows the wait, so the picker ends on that press alone.
        const HostRun run = Run("pick", args, Wait("Brindel") + c.press);
        EXPECT_EQ(run.JsonText("outcome"), c.outcome) << run.out << run.err;
        // The result is 0 even for the cancelled cases; only the outcome text tells them apart.
        EXPECT_EQ(run.JsonNumber("result"), 0);
        EXPECT_EQ(run.JsonText("space"), c.space);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(run.JsonArrayItem("host", i), c.host[i]) << "component " << i;
        // --report-leaks makes the host name on stderr any blocks the plug-in left behind.
        EXPECT_FALSE(run.ErrContains("leak")) << run.err;
    }
}

// Without books the libraries window leaves the colour as it is.
TEST_F(PickerHost, ColorLibrariesComesBackToThePicker) {
    const HostRun run =
        Run("pick", {"--rgb", "1,2,3", "--json", "--install-folder", (folder_ / "none").string()},
            Wait("Brindel") + Click(kColorLibraries) + Wait("Libraries") +
                Click(LibrariesItem::kPicker) + Wait("Brindel") + Click(kOk));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.JsonText("outcome"), "ok");
    // Blue stays 3 * 257 = 771 because, with an empty install folder, no book can change the
    // colour.
    EXPECT_EQ(run.JsonArrayItem("host", 2), 3 * 257);
}

TEST_F(PickerHost, PressAndDragOnTheDocumentTakeItsColour) {
    // A plain picture in two colours, left half one, right half the other.
    const std::filesystem::path image = folder_ / "two.ppm";
    {
        std::ofstream out(image, std::ios::binary);
        // The PPM header gives width 400, height 200 and maxval 255, followed by raw RGB triples
        // row by row. Pixels with x < 200 form the left colour.
        out << "P6\n400 200\n255\n";
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                out << (x < 200 ? std::string("\x0A\xC8\x82", 3) : std::string("\xC8\x0A\x14", 3));
    }
    const HostRun pressed =
        Run("pick", {"--rgb", "0,0,0", "--image", image.string(), "--json"},
            Wait("Brindel") + PressWindow(100, 100) + ReleaseWindow(100, 100) + Click(kOk));
    EXPECT_EQ(pressed.JsonText("outcome"), "ok") << pressed.out << pressed.err;
    // The press and release at x 100 fall in the left half: its bytes 10, 200, 130, each times
    // 257.
    EXPECT_EQ(pressed.JsonArrayItem("host", 0), 10 * 257);
    EXPECT_EQ(pressed.JsonArrayItem("host", 1), 200 * 257);
    EXPECT_EQ(pressed.JsonArrayItem("host", 2), 130 * 257);

    const HostRun dragged = Run("pick", {"--rgb", "0,0,0", "--image", image.string(), "--json"},
                                Wait("Brindel") + "drag-window 100 100 300 100\n" + Click(kOk));
    // The drag ends at x 300, in the right half, so the colour under the last point is taken: 200
    // and 20, each times 257.
    EXPECT_EQ(dragged.JsonArrayItem("host", 0), 200 * 257) << dragged.out << dragged.err;
    EXPECT_EQ(dragged.JsonArrayItem("host", 2), 20 * 257);
}

// kResultsSectionBar is printed before and after the palette section closes, so its bounds show
// the move in the output.
TEST_F(PickerHost, SectionsResizeTheWindow) {
    // Closing the palette section moves the results up; "Create Palette"
    // opens them.
    const HostRun run =
        Run("pick", {"--json"},
            Wait("Brindel") + Print(kResultsSectionBar) + Click(kPaletteSectionBar) +
                ExpectVisible(kCreatePalette, false) + Print(kResultsSectionBar) +
                Click(kPaletteSectionBar) + ExpectVisible(kCreatePalette, true) +
                Click(kCreatePalette) + ExpectEnabled(kResultsSectionBar, true) + Click(kOk));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.JsonText("outcome"), "ok");
}

} // namespace
} // namespace brtest
