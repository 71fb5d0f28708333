// The palette builder in the real host: every mode built, shown, picked from
// and saved, checked against the generator run here directly; the window's
// sections; the save dialog's failures; and the palette kept across host
// processes.
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "PaletteRequest.h"
#include "colour/ColorRecord.h"
#include "colour/ConversionContext.h"
#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"
#include "palette/PaletteContrast.h"
#include "palette/PaletteFile.h"
#include "palette/PaletteGenerator.h"
#include "palette/QbRangeSelector.h"
#include "resources/PickerItems.h"

#include <QColor>
#include <QImage>

#include <array>
#include <fstream>
#include <iterator>
#include <regex>

namespace brtest {
namespace {

namespace fs = std::filesystem;

// Holds the text and bounds parsed from one printed item line; when nothing matched, the text
// stays empty and all four bounds stay zero.
struct ItemLine {
    std::string text;
    int left = 0, top = 0, width = 0, height = 0;
};

// The "print ID" line of an item, the last one printed.
ItemLine Printed(const HostRun& run, int32_t id) {
    // Left and top may be negative but width and height may not; the " text=" right after the id
    // keeps, for example, id 12 from matching a line for item 120.
    const std::regex line("item " + std::to_string(id) +
                          " text=\"([^\"]*)\" .* bounds=(-?\\d+),(-?\\d+),(\\d+),(\\d+)");
    ItemLine found;
    // Each match overwrites the previous one, so the last print of the item wins; with no match
    // the default ItemLine is returned.
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), line);
         it != std::sregex_iterator(); ++it)
        found = {(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]),
                 std::stoi((*it)[5])};
    return found;
}

// Script lines replacing a field's text by typing, as a person would: the
// old text erased, the new one typed and committed.
using namespace PickerItem;
using namespace steps;

// The sort icon of an order, in the order the icons stand.
int32_t SortIcon(Palette_Order order) { return kFirstSortIcon + static_cast<int32_t>(order); }

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector, so
// comparing it with a real file fails instead of throwing.
std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fixture that owns one HVC space for the whole test, so the expected palettes and colours are
// computed in this process with the same conversions the host uses.
class PaletteHost : public PluginRunTest {
protected:
    void SetUp() override {
        PluginRunTest::SetUp();
        // The space must exist before the conversion context is given its address, and the ASSERT
        // stops SetUp before a negative handle is installed.
        space = CreateHvcSpace();
        ASSERT_GE(space, 0);
        SetConversionContext(nullptr, &space);
    }
    void TearDown() override {
        // The context is cleared first because it refers to the space field by address; releasing
        // the space while the context still pointed at it would leave it dangling.
        ClearConversionContext();
        ReleaseHvcSpace(space);
        PluginRunTest::TearDown();
    }

    // Converts RGB bytes to HVC through ColorRecord, so it is only meant to run after SetUp has
    // installed the conversion context.
    HvcColor Hvc(int r, int g, int b) { return ColorRecord(kRGBSpace, r, g, b).AsHvcColor(); }
    // Converts back through the test's space and unpacks bytes 0, 1 and 2 of the packed value as
    // red, green and blue, matching how the grid cells are compared in screenshots.
    QColor Rgb(HvcColor entry) {
        RgbColor rgb = 0;
        HvcToRgb(space, entry, &rgb);
        return QColor(ColorByte(rgb, 0), ColorByte(rgb, 1), ColorByte(rgb, 2));
    }
    // Builds the reference palette from default settings with only the mode changed, for tests
    // whose script leaves every field at its default.
    std::vector<HvcColor> Expected(Palette_Mode mode, HvcColor first, HvcColor second,
                                   int32_t order) {
        Palette_Settings settings;
        settings.mode = mode;
        return GeneratePalette(MakePaletteSpec(settings, first, second), space, order);
    }
    // Every call overwrites the same reference.aco, so the returned bytes always belong to the
    // list just written.
    std::vector<uint8_t> FileOf(const std::vector<HvcColor>& list) {
        const fs::path path = folder_ / "reference.aco";
        EXPECT_EQ(WritePaletteFile(path.c_str(), list, space), kPaletteFileOk);
        return Bytes(path);
    }
    // Every cell the grid shows holds its entry's colour; the cell after
    // the last entry shows none.
    void ExpectGridShows(const QImage& image, const ItemLine& grid,
                         const std::vector<HvcColor>& list) {
        ASSERT_FALSE(image.isNull());
        // The grid is 52 cells of 12 pixels per row and shows height / 12 rows; a 36-pixel-high
        // grid shows at most 156 cells, so longer lists are checked only up to the visible rows.
        const std::size_t shown = std::min<std::size_t>(list.size(), 52 * (grid.height / 12));
        for (std::size_t i = 0; i < shown; ++i) {
            // Entry i sits at column i % 52 and row i / 52, sampled at the cell centre; entry 55
            // gives column 3, row 1, that is left + 42 and top + 18.
            const int x = grid.left + 12 * static_cast<int>(i % 52) + 6;
            const int y = grid.top + 12 * static_cast<int>(i / 52) + 6;
            ASSERT_EQ(image.pixelColor(x, y), Rgb(list[i])) << "cell " << i;
        }
    }

    // Stays -1 until SetUp creates the space.
    int32_t space = -1;
};

TEST_F(PaletteHost, EachModeBuildsShowsPicksAndSavesThePaletteOfTheGenerator) {
    // One palette mode: its radio button, the settings handed to the generator, the script typing
    // that should produce the same settings in the host, and the text the result contrast label
    // must show.
    struct Mode {
        const char* name;
        int32_t radio;
        Palette_Settings settings;
        std::string typing; // script lines setting the fields
        const char* valueUsed;
    };
    const std::array<Mode, 3> modes{{
        {"range",
         kRangeRadio,
         {Range, 80, 30, 1.0, 1.0},
         Enter(kContrastField, "30") + Enter(kAccuracyField, "1.0") + Enter(kDepthField, "80"),
         "30"},
        {"auto", kAutoRangeRadio, {AutoRange, 60, 20, 0.5, 1.0}, Enter(kDepthField, "60"), "Auto"},
        {"proportional",
         kProportionalRadio,
         {Proportional, 100, 20, 1.5, 2.0},
         Enter(kProportionField, "1:2") + Enter(kAccuracyField, "1.5"),
         "1.0:2.0"},
    }};
    // Matches the --rgb argument the host receives, so the generator here starts from the same
    // colour.
    const HvcColor base = Hvc(200, 60, 40);
    // The meter's right half starts black; Proportional builds between the two.
    const HvcColor second = Hvc(0, 0, 0);
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        const fs::path shot = folder_ / (std::string(m.name) + ".png");
        const fs::path saved = folder_ / (std::string(m.name) + ".aco");
        // The host keeps palette settings across processes, so without removing the file a mode
        // would start from the fields the previous mode left behind.
        fs::remove(settingsFile()); // each mode from the default settings
        // The save dialog's answer is queued with Save before Save Palette opens the dialog; the
        // click at (42, 18) is the centre of cell column 3, row 1.
        const HostRun run =
            Run("pick", {"--rgb", "200,60,40", "--json"},
                Wait("Brindel") + Click(m.radio) + m.typing + Click(kCreatePalette) +
                    Print(kPaletteGrid) + Print(kResultContrastLabel) + Screenshot(shot.string()) +
                    Click(kPaletteGrid, 42, 18) + Print(kFirstResultContrast) +
                    Print(kSecondResultContrast) + Save(saved.string()) + Click(kSavePalette) +
                    Click(kOk));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_FALSE(run.OutContains("alert:")) << run.out;
        EXPECT_EQ(Printed(run, kResultContrastLabel).text, m.valueUsed);
        const Palette_Mode mode = m.settings.mode;

        // Only Proportional builds between two different colours; the other modes receive the base
        // twice, as the host does when only one colour is in play.
        const std::vector<HvcColor> list = GeneratePalette(
            MakePaletteSpec(m.settings, base, mode == Proportional ? second : base), space, HVC);
        // More than 55 entries guarantees that entry 55, the clicked cell, exists.
        ASSERT_GT(list.size(), 55u);
        const ItemLine grid = Printed(run, kPaletteGrid);
        const QImage image(QString::fromStdString(shot.string()));
        ExpectGridShows(image, grid, list);

        // Cell (3, 1) is entry 55: the picked colour, compared with the bases.
        const HvcColor picked = list[55];
        const QColor pickedRgb = Rgb(picked);
        // The JSON components are the picked colour's 0–255 RGB values, compared with entry 55
        // converted back through the same space.
        EXPECT_EQ(run.JsonArrayItem("components", 0), pickedRgb.red());
        EXPECT_EQ(run.JsonArrayItem("components", 1), pickedRgb.green());
        EXPECT_EQ(run.JsonArrayItem("components", 2), pickedRgb.blue());
        // The formatting comes from the same ContrastText the window uses, so this compares the
        // measured value rather than the number format.
        EXPECT_EQ(
            Printed(run, kFirstResultContrast).text,
            QbRangeSelector::ContrastText(HvcContrast(base, picked), kFirstResultContrast, mode));
        if (mode == Proportional) {
            EXPECT_EQ(Printed(run, kSecondResultContrast).text,
                      QbRangeSelector::ContrastText(HvcContrast(second, picked),
                                                    kSecondResultContrast, mode));
        }

        // The file holds the palette shown, cell for cell.
        const std::vector<uint8_t> bytes = Bytes(saved);
        // The host's file must match, byte for byte, the file written here from the generator's
        // list.
        EXPECT_EQ(bytes, FileOf(list));
        // The file is a 4-byte header followed by 10 bytes per entry; 60 entries, for example,
        // give 604 bytes.
        ASSERT_EQ(bytes.size(), 4 + 10 * list.size());
        // The first three grid rows are compared with bytes 2, 4 and 6 of each record, tying what
        // the screen shows to what was saved.
        for (std::size_t i = 0; i < 52 * 3; ++i) {
            const int x = grid.left + 12 * static_cast<int>(i % 52) + 6;
            const int y = grid.top + 12 * static_cast<int>(i / 52) + 6;
            const uint8_t* record = bytes.data() + 4 + 10 * i;
            ASSERT_EQ(image.pixelColor(x, y), QColor(record[2], record[4], record[6]))
                << "cell " << i;
        }
    }
}

TEST_F(PaletteHost, SortOrderRebuildsTheShownPalette) {
    const fs::path shot = folder_ / "sorted.png";
    // The scroll bar's value of 0 ensures the grid shows the palette from its first row, so the
    // screenshot can be compared from entry 0 on.
    const HostRun run =
        Run("pick", {"--rgb", "40,120,200"},
            Wait("Brindel") + Click(kCreatePalette) + Click(SortIcon(CVH)) + Print(kPaletteGrid) +
                Print(kSortOrderTitle) + ExpectValue(kPaletteScrollBar, "0") +
                Screenshot(shot.string()) + Click(kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(Printed(run, kSortOrderTitle).text, "Palette sort order: CVH");
    const HvcColor base = Hvc(40, 120, 200);
    ExpectGridShows(QImage(QString::fromStdString(shot.string())), Printed(run, kPaletteGrid),
                    Expected(Range, base, base, CVH));
}

// The grid item is a pixel wider than its 52 columns: that last pixel is
// the last column's, not the first cell of the next row.
TEST_F(PaletteHost, TheGridsRightmostPixelPicksTheLastColumn) {
    const HvcColor base = Hvc(200, 60, 40);
    // The range palette built from the base with HVC order, which is the palette the host creates
    // when every field is left at its default.
    const std::vector<HvcColor> list = Expected(Range, base, base, HVC);
    // The list needs entries 51 and 52 for the check to tell the last column from the first cell
    // of the next row.
    ASSERT_GT(list.size(), 53u);
    const HostRun run = Run("pick", {"--rgb", "200,60,40", "--json"},
                            Wait("Brindel") + Click(kCreatePalette) + Print(kPaletteGrid) +
                                Click(kPaletteGrid, 624, 6) + Click(kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    ASSERT_EQ(Printed(run, kPaletteGrid).width, 625) << run.out;
    const QColor last = Rgb(list[51]);
    EXPECT_EQ(run.JsonArrayItem("components", 0), last.red()) << run.out;
    EXPECT_EQ(run.JsonArrayItem("components", 1), last.green());
    EXPECT_EQ(run.JsonArrayItem("components", 2), last.blue());
}

// Measured contrasts read with one decimal, in Proportional mode's results
// and in the meter alike.
TEST_F(PaletteHost, MeasuredContrastsShowOneDecimal) {
    const fs::path shot = folder_ / "proportional.png";
    // Proportional with default fields, then the same cell as in the first test, so both results
    // contrasts are measured.
    const HostRun run = Run("pick", {"--rgb", "200,60,40"},
                            Wait("Brindel") + Click(kProportionalRadio) + Click(kCreatePalette) +
                                Click(kPaletteGrid, 42, 18) + Print(kFirstResultContrast) +
                                Print(kSecondResultContrast) + Print(kContrastValue) +
                                Screenshot(shot.string()) + Click(kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    // regex_match needs the whole text to match: "12.5" passes, while "12", "12.50" or "123.4"
    // fail.
    const std::regex oneDecimal("\\d{1,2}\\.\\d");
    for (int32_t id : {kFirstResultContrast, kSecondResultContrast, kContrastValue})
        EXPECT_TRUE(std::regex_match(Printed(run, id).text, oneDecimal))
            << id << ": " << Printed(run, id).text;
}

// "Only Web Colors" snaps what the window shows, but the result colours the
// palette is built around take the base colours' components only: the
// palette is the one of the colour as given, and brindel palette gives the
// same with --web-only.
TEST_F(PaletteHost, OnlyWebColorsLeavesThePaletteAsTheCommandLineToolBuildsIt) {
    const fs::path saved = folder_ / "web.aco";
    const HostRun run =
        Run("pick", {"--rgb", "200,60,40"},
            Wait("Brindel") + Click(kOnlyWebColors) + ExpectValue(kOnlyWebColors, "1") +
                ExpectText(kHexField, "CC3333") + Click(kCreatePalette) + Save(saved.string()) +
                Click(kSavePalette) + Click(kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;

    // The request carries the same unsnapped colour as both bases, as the command-line tool sets
    // it up.
    brindel::PaletteRequest request;
    request.base = ColorRecord(kRGBSpace, 200, 60, 40);
    request.second = request.base;
    const HvcColor base = Hvc(200, 60, 40);
    const std::vector<uint8_t> expected = FileOf(Expected(Range, base, base, HVC));
    // Both the host's saved file and BuildPalette's output are checked against the same generator
    // file, so all three paths agree.
    EXPECT_EQ(Bytes(saved), expected);
    EXPECT_EQ(FileOf(brindel::BuildPalette(request, space)), expected);
}

TEST_F(PaletteHost, SectionsGrowAndShrinkTheWindow) {
    // Five screenshots: before any palette, after the first and second creation, with the palette
    // section closed, and after reopening it.
    const std::array<std::string, 5> shots{"closed", "created", "again", "no-palette", "reopened"};
    auto shot = [&](std::size_t i) { return (folder_ / (shots[i] + ".png")).string(); };
    const HostRun run =
        Run("pick", {},
            Wait("Brindel") + Print(kPaletteSectionBar) + Print(kResultsSectionBar) +
                Print(kResultsBottom) + Screenshot(shot(0)) + Click(kCreatePalette) +
                Screenshot(shot(1)) + Click(kCreatePalette) + Screenshot(shot(2)) +
                Print(kPaletteGrid) + Click(kPaletteSectionBar) + Screenshot(shot(3)) +
                Print(kPaletteGrid) + Click(kPaletteSectionBar) + Screenshot(shot(4)) + Click(kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    std::array<int, 5> heights{};
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const QImage image(QString::fromStdString(shot(i)));
        ASSERT_FALSE(image.isNull()) << shots[i];
        heights[i] = image.height();
    }
    const ItemLine paletteBar = Printed(run, kPaletteSectionBar);
    const ItemLine resultsBar = Printed(run, kResultsSectionBar);
    const ItemLine bottom = Printed(run, kResultsBottom);
    // The height the results section adds: from the bottom of its bar to the bottom of its last
    // item.
    const int grow = (bottom.top + bottom.height) - (resultsBar.top + resultsBar.height);
    // The palette section's height, measured as the gap between the bottom of its bar and the top
    // of the results bar.
    const int d = resultsBar.top - (paletteBar.top + paletteBar.height);
    EXPECT_EQ(heights[1], heights[0] + grow) << "the first palette opens the results";
    EXPECT_EQ(heights[2], heights[1]) << "a second palette does not resize";
    EXPECT_EQ(heights[3], heights[1] - d);
    EXPECT_EQ(heights[4], heights[1]);
    // The grid moved up with the closed section (the last print is after it
    // opened again).
    const std::regex gridLine("item " + Id(kPaletteGrid) + " .* bounds=0,(\\d+),");
    std::vector<int> tops;
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), gridLine);
         it != std::sregex_iterator(); ++it)
        tops.push_back(std::stoi((*it)[1]));
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[1], tops[0] - d);
}

TEST_F(PaletteHost, SaveFailuresEndInTheAlertAndCancelInNothing) {
    const fs::path full = folder_ / "full.aco";
    // Writes through this link to /dev/full fail for lack of space, which yields the -20 alert
    // instead of the -23 of the other failures.
    fs::create_symlink("/dev/full", full);
    // Deeper than any path the host can hand over whole.
    std::string deep = folder_.string();
    while (deep.size() < 5000) deep += "/nested-folder";
    struct Case {
        const char* name;
        std::string answer;
        const char* alert; // null: no alert
    };
    const std::array<Case, 5> cases{{
        {"cancel", "cancel", nullptr},
        {"a folder nobody may write", "/proc/palette.aco", "alert: An Error occurred. (-23)"},
        // The next dialog opens where the last one was, in /proc, whose
        // files cannot be read to learn their type: it must not hang there.
        {"a folder that is gone", (folder_ / "gone" / "palette.aco").string(),
         "alert: An Error occurred. (-23)"},
        {"a path too long to hand over", deep + "/palette.aco", "alert: An Error occurred. (-23)"},
        {"a full disk", full.string(), "alert: An Error occurred. (-20)"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = Run("pick", {},
                                Wait("Brindel") + Click(kCreatePalette) + Save(c.answer) +
                                    Click(kSavePalette) + Click(kOk));
        // Every case still exits 0: a failed or cancelled save leaves the picker open and OK still
        // confirms.
        ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
        if (c.alert == nullptr) {
            EXPECT_FALSE(run.OutContains("alert:")) << run.out;
        } else {
            EXPECT_TRUE(run.OutContains(c.alert)) << run.out;
        }
        EXPECT_FALSE(run.OutContains("save dialog cancelled")) << run.out;
    }
    // Counts only real .aco files in the folder; the symlink is left out, and no reference file
    // was written in this test.
    std::size_t files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
        files += entry.path().extension() == ".aco" && !entry.is_symlink() ? 1 : 0;
    EXPECT_EQ(files, 0u) << "nothing was written beside the link";
}

TEST_F(PaletteHost, TheLastPaletteIsBuiltAgainInTheNextHostProcess) {
    // This run leaves the settings file in place, so the next process starts from its Proportional
    // mode, its CHV order and its two colours.
    const HostRun first = Run("pick", {"--rgb", "200,60,40"},
                              Wait("Brindel") + Click(kProportionalRadio) + Click(kCreatePalette) +
                                  Click(SortIcon(CHV)) + Click(kOk));
    ASSERT_EQ(first.exitCode, 0) << first.err << first.out;

    const fs::path shot = folder_ / "next.png";
    const HostRun next = Run("pick", {"--rgb", "10,10,10"},
                             Wait("Brindel") + ExpectValue(kProportionalRadio, "1") +
                                 ExpectEnabled(kResultsSectionBar, true) + Print(kSortOrderTitle) +
                                 Print(kContrastRangeLabel) + Print(kResultContrastLabel) +
                                 Print(kPaletteGrid) + Screenshot(shot.string()) + Click(kOk));
    ASSERT_EQ(next.exitCode, 0) << next.err << next.out;
    EXPECT_EQ(Printed(next, kSortOrderTitle).text, "Palette sort order: CHV");
    EXPECT_EQ(Printed(next, kContrastRangeLabel).text, "Proportional:");
    // 1.0:1.0 is the proportion this run never changed, read back from the saved settings.
    EXPECT_EQ(Printed(next, kResultContrastLabel).text, "1.0:1.0");
    // Built from the colours of the first process, not the one handed in now.
    ExpectGridShows(QImage(QString::fromStdString(shot.string())), Printed(next, kPaletteGrid),
                    Expected(Proportional, Hvc(200, 60, 40), Hvc(0, 0, 0), CHV));
}

} // namespace
} // namespace brtest
