// The colour libraries window in the real host with the sample books: the
// switch from the picker and back, choosing a book, selecting by typing a
// code and by the page slider, and how each way out hands the colour back.
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "libraries/QbColorList.h"
#include "libraries/QbColorbook.h"
#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"

#include <QImage>

#include <array>
#include <cmath>

namespace brtest {
namespace {

using namespace LibrariesItem;
using namespace steps;

// The sample books in the order the window lists them.
constexpr int kSwatchesBook = 2;
constexpr int kTintsBook = 3;

std::string BookPath(const char* file) {
    return std::string(BRINDEL_SAMPLE_BOOKS_DIR) + "/" + file;
}

struct BookColour {
    Book_Index index = kNoBookEntry;
    ColorRecord colour;
};

BookColour FindCode(const char* file, const char* code) {
    QbColorbook book;
    BookColour found;
    if (!book.Load(BookPath(file).c_str(), false)) return found;
    found.index = book.FindByCode(code);
    book.GetEntryColor(found.index, found.colour);
    return found;
}

BookColour EntryAt(const char* file, Book_Index index) {
    QbColorbook book;
    BookColour found;
    if (book.Load(BookPath(file).c_str(), false) && book.GetEntryColor(index, found.colour))
        found.index = index;
    return found;
}

// The host's Lab components for Lab bytes, as the block's unsigned 16-bit
// words: L in hundredths rounded to whole units, a and b in hundredths.
std::array<long, 3> HostLab(const ColorRecord& lab) {
    const long l =
        static_cast<long>(static_cast<float>(lab.Component(0)) * 100.0f / 255.0f + 0.5f) * 100;
    const auto word = [](long v) { return static_cast<long>(static_cast<uint16_t>(v)); };
    return {l, word(lab.Component(1) * 100L - 12800), word(lab.Component(2) * 100L - 12800)};
}

// The readout of a Lab book colour, as the window shows it.
std::string ReadoutChecks(const ColorRecord& lab) {
    const int l = static_cast<int>(static_cast<float>(lab.Component(0)) * 100.0f / 255.0f + 0.5f);
    return ExpectText(kFirstReadoutLabel, "L:") +
           ExpectText(kFirstReadoutValue, std::to_string(l)) +
           ExpectText(kFirstReadoutValue + 1, std::to_string(lab.Component(1) - 128)) +
           ExpectText(kFirstReadoutValue + 2, std::to_string(lab.Component(2) - 128)) +
           ExpectText(kLastReadoutValue, "") + ExpectText(kLastReadoutLabel, "");
}

// Picker, "Color Libraries", the swatch book, then "1", "0", "0" typed.
const std::string kTypeHundred = VirtualClock() + Wait("Brindel") +
                                 Click(PickerItem::kColorLibraries) + Wait("Libraries") +
                                 Choose(kBookPopup, kSwatchesBook) + Key("1") + Advance(400) +
                                 Key("0") + Advance(999) + Key("0");

using LibrariesHost = PluginRunTest;

TEST_F(LibrariesHost, ABookColourTypedInReturnsThroughThePickerInItsSpace) {
    const BookColour hundred = FindCode("Brindel-HVC-Swatches.acb", "100");
    ASSERT_NE(BookIndexEntry(hundred.index), -1);
    const std::array<long, 3> expected = HostLab(hundred.colour);
    // A dark swatch is no web colour: that warning shows with its swatch.
    const std::string readout = ReadoutChecks(hundred.colour) +
                                ExpectVisible(kWebWarningIcon, true) +
                                ExpectVisible(kWebWarningSwatch, true);
    struct Ending {
        const char* name;
        std::string steps;
    };
    // Typing goes to the list, yet Return still presses the default button.
    const std::array<Ending, 3> endings{{
        {"back to the picker, then OK",
         readout + Click(kPicker) + Wait("Brindel") + Click(PickerItem::kOk)},
        {"OK in the libraries window", readout + Click(kOk)},
        {"Return in the libraries window", readout + Key("Return")},
    }};
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        const HostRun run =
            Run("pick", {"--rgb", "200,30,40", "--json"}, kTypeHundred + ending.steps);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.JsonText("outcome"), "ok") << run.out;
        EXPECT_EQ(run.JsonText("space"), "lab") << run.out;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(run.JsonArrayItem("host", i), expected[i]) << "component " << i;
        EXPECT_FALSE(run.ErrContains("leak")) << run.err;
    }
}

TEST_F(LibrariesHost, CancelInTheLibrariesWindowRestoresTheIncomingColour) {
    for (const std::string& cancel : {Click(kCancel), Key("Escape")}) {
        SCOPED_TRACE(cancel);
        const HostRun run = Run("pick", {"--rgb", "200,30,40", "--json"}, kTypeHundred + cancel);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(run.JsonText("outcome"), "cancelled") << run.out;
        EXPECT_EQ(run.JsonText("space"), "rgb");
        const std::array<long, 3> incoming{200 * 257, 30 * 257, 40 * 257};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(run.JsonArrayItem("host", i), incoming[i]) << "component " << i;
    }
}

// Holding the slider's down button for a second steps eight pages (one at
// the press, seven repeats); the list then shows that page.
TEST_F(LibrariesHost, HoldingTheSlidersDownButtonPagesOnWithTheClock) {
    const BookColour hundred = FindCode("Brindel-HVC-Swatches.acb", "100");
    const BookColour shown =
        EntryAt("Brindel-HVC-Swatches.acb", MakeBookIndex(BookIndexPage(hundred.index) + 8, 0));
    ASSERT_NE(BookIndexEntry(shown.index), -1);
    const std::string hold = Press(kPageSlider, 12, 255) + Advance(1000) +
                             Release(kPageSlider, 12, 255) + Advance(1000) +
                             Click(kColorList, 60, 10);
    const HostRun run = Run("pick", {"--rgb", "200,30,40", "--json"},
                            kTypeHundred + hold + ReadoutChecks(shown.colour) + Click(kOk));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::array<long, 3> expected = HostLab(shown.colour);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(run.JsonArrayItem("host", i), expected[i]) << "component " << i;
}

TEST_F(LibrariesHost, TheChosenBookIsRememberedByTheNextHostProcess) {
    const std::string open =
        Wait("Brindel") + Click(PickerItem::kColorLibraries) + Wait("Libraries");
    HostRun run =
        Run("pick", {"--rgb", "10,20,30"}, open + Choose(kBookPopup, kTintsBook) + Click(kCancel));
    EXPECT_EQ(run.exitCode, 1) << run.err;
    run = Run("pick", {"--rgb", "10,20,30"},
              open + ExpectText(kFirstReadoutLabel, "C:") + ExpectText(kLastReadoutLabel, "K:") +
                  ExpectVisible(kTypeToSelectHint, true) +
                  // A colour of a CMYK book lies in the CMYK gamut.
                  ExpectVisible(kGamutWarningIcon, false) +
                  ExpectVisible(kGamutWarningSwatch, false) + Click(kCancel));
    EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
}

// A selection in the middle of a page keeps its whole frame (the rows drawn
// after it used to clear its bottom edge), and every name starts at the left
// of its strip, so a long one keeps its beginning. The CSS book's first page
// has eight rows; the third is selected.
TEST_F(LibrariesHost, AMidPageSelectionIsFramedAndNamesStartAtTheLeft) {
    const std::string shot = (folder_ / "list.png").string();
    const HostRun bounds =
        Run("pick", {"--rgb", "10,20,30"},
            Wait("Brindel") + Click(PickerItem::kColorLibraries) + Wait("Libraries") +
                Print(LibrariesItem::kColorList) + Choose(LibrariesItem::kBookPopup, 0) +
                Click(LibrariesItem::kCancel));
    const QRect list = ItemBounds(bounds, LibrariesItem::kColorList);
    ASSERT_FALSE(list.isEmpty()) << bounds.out;
    const int w = list.width(), h = list.height(), n = 8;
    const int rowH = QbColorList::RowHeight(h, n), selected = 2;
    const HostRun run =
        Run("pick", {"--rgb", "10,20,30"},
            Wait("Brindel") + Click(PickerItem::kColorLibraries) + Wait("Libraries") +
                Choose(LibrariesItem::kBookPopup, 0) +
                Click(LibrariesItem::kColorList, w / 2, selected * rowH + rowH / 2) +
                Screenshot(shot) + Click(LibrariesItem::kCancel));
    ASSERT_EQ(run.exitCode, 1) << run.err << run.out;
    const QImage image(QString::fromStdString(shot));
    ASSERT_FALSE(image.isNull());
    const auto dark = [&](int x, int y) {
        return qGray(image.pixel(list.left() + x, list.top() + y)) < 60;
    };
    // The frame's four rings along the bottom of the selected row.
    const int bottom = 4 + (selected + 1) * rowH;
    for (int y = bottom - 4; y < bottom; ++y)
        for (int x : {8, w / 2, w - 9}) EXPECT_TRUE(dark(x, y)) << x << "," << y;
    // Each name's first ink lies near the strip's left edge.
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        const int b = 4 + (k + 1) * rowH;
        int first = -1;
        for (int x = 4; x < w - 4 && first < 0; ++x)
            for (int y = b - 16; y < b - 4; ++y)
                if (dark(x, y)) {
                    first = x;
                    break;
                }
        EXPECT_GE(first, 4);
        EXPECT_LE(first, 9) << "the name starts at the left";
    }
}

// The list says so in its own rectangle when the books folder is empty or
// missing; the readout stays empty and the colour is handed back untouched.
TEST_F(LibrariesHost, NoBooksFoundWithAnEmptyOrMissingFolder) {
    const std::filesystem::path empty = folder_ / "empty";
    std::filesystem::create_directories(empty / "Presets" / "Color Books");
    for (const std::filesystem::path& install : {empty, folder_ / "missing"}) {
        SCOPED_TRACE(install.string());
        const std::string shot = (folder_ / "libraries.png").string();
        const HostRun run =
            Run("pick", {"--rgb", "10,20,30", "--json", "--install-folder", install.string()},
                Wait("Brindel") + Click(PickerItem::kColorLibraries) + Wait("Libraries") +
                    ExpectText(kFirstReadoutLabel, "") + ExpectText(kFirstReadoutValue, "") +
                    Key("1") + Key("Down") + Click(kColorList, 60, 40) +
                    Click(kPageSlider, 12, 100) + Screenshot(shot) + Click(kOk));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.JsonText("space"), "rgb");
        EXPECT_EQ(run.JsonArrayItem("host", 0), 10 * 257);
        EXPECT_EQ(run.JsonArrayItem("host", 2), 30 * 257);
        // The list's text is the only thing drawn inside its frame.
        const QImage image(QString::fromStdString(shot));
        ASSERT_FALSE(image.isNull());
        int dark = 0;
        for (int y = 100; y < 240; ++y)
            for (int x = 16; x < 180; ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_GT(dark, 20) << "\"No Color Books found.\" drawn in the list";
    }
}

} // namespace
} // namespace brtest
