/*
 * Saving the shown palette through the save-palette item is checked end to end: a test queues a
 * reply for the host's save prompt, fires the item, then reads the file on disk and the prompts,
 * filters and alerts the fake host recorded. SetUp makes a folder unique to the process under the
 * temp directory and TearDown deletes it, so every path a test writes lives there. Tests that
 * expect no file can then simply check that the folder is empty. Reference writes the same colours
 * through WritePaletteFile, so saved bytes are compared against the writer's own output rather
 * than a hand-built table.
 */
#include "PaletteWindowTest.h"

#include "palette/PaletteFile.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SavePalette : public PaletteWindowTest {
protected:
    void SetUp() override {
        PaletteWindowTest::SetUp();
        // The process id in the name keeps test processes running at the same time from sharing or
        // deleting each other's folder.
        folder = fs::temp_directory_path() / ("palette-save-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        // Everything a test left behind goes before the base fixture tears the window down.
        fs::remove_all(folder);
        PaletteWindowTest::TearDown();
    }
    // The reply must be queued before the item fires, because the prompt takes its answer from
    // saveAnswers during Notify.
    void Save(const std::string& answer) {
        H().saveAnswers.push_back(answer);
        fake::Notify(ItemOf(PickerItem::kSavePalette));
    }
    // A path that cannot be opened leaves the stream failed, so the range is empty and the result
    // is an empty vector.
    static std::vector<uint8_t> Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // What the writer gives for the list, written beside the test's files.
    std::vector<uint8_t> Reference(const std::vector<HvcColor>& list) {
        const fs::path path = folder / "reference.bin";
        // EXPECT rather than ASSERT, since gtest's fatal assertions only work in functions
        // returning void; a failed write still shows up as a byte mismatch in the caller.
        EXPECT_EQ(WritePaletteFile(path.c_str(), list, space), kPaletteFileOk);
        return Bytes(path);
    }

    fs::path folder;
};

TEST_F(SavePalette, WritesTheShownPaletteToThePathChosen) {
    window->SetCurrentColor(ColorRecord(kRGBSpace, 40, 160, 90), ColorChangeFlags::None());
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    ASSERT_FALSE(Grid().Palette().empty());
    // Dots in folders and names stay as chosen.
    const fs::path path = folder / "v1.2" / "my.palette.aco";
    // Saving does not create missing folders (the "folder gone" case ends in an alert), so the
    // dotted parent is made here.
    fs::create_directories(path.parent_path());
    Save(path.string());
    EXPECT_TRUE(H().alerts.empty());
    ASSERT_EQ(H().savePrompts.size(), 1u);
    EXPECT_EQ(H().savePrompts[0], "Save");
    EXPECT_EQ(H().saveFilters[0], "Color Swatches|*.aco");
    const std::vector<uint8_t> bytes = Bytes(path);
    EXPECT_EQ(bytes, Reference(Grid().Palette()));
    // The layout is a 4-byte header plus 10 bytes per colour; for example, 12 colours give 4 + 120
    // = 124 bytes.
    ASSERT_EQ(bytes.size(), 4 + 10 * Grid().Palette().size());
    // Bytes 2 and 3 hold the colour count high byte first, and the count is masked to the 16 bits
    // that field holds.
    EXPECT_EQ(bytes[3] | bytes[2] << 8, static_cast<int>(Grid().Palette().size() & 0xFFFF));
}

TEST_F(SavePalette, BeforeAnyPaletteTheFileHoldsNoColours) {
    const fs::path path = folder / "empty.aco";
    Save(path.string());
    // With no palette generated yet, the file is the 4-byte header alone with a zero count.
    EXPECT_EQ(Bytes(path), (std::vector<uint8_t>{0, 1, 0, 0}));
}

TEST_F(SavePalette, CancelWritesNothingAndSaysNothing) {
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    fake::Notify(ItemOf(PickerItem::kSavePalette)); // no answer: the user cancels
    EXPECT_EQ(H().savePrompts.size(), 1u);
    EXPECT_TRUE(H().alerts.empty());
    // Cancelling must leave the temp folder exactly as SetUp created it.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(SavePalette, FailuresEndInTheAlert) {
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    struct Case {
        const char* name;
        std::string answer;
        const char* alert;
    };
    // The first three paths cannot be opened as files and share one alert text; /dev/full opens
    // but refuses writes, so it ends in a different one.
    const std::array<Case, 4> cases{{
        {"folder gone", (folder / "gone" / "p.aco").string(), "An Error occurred. (-23)"},
        {"a folder, not a file", folder.string(), "An Error occurred. (-23)"},
        {"empty path", "", "An Error occurred. (-23)"},
        {"disk full", "/dev/full", "An Error occurred. (-20)"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so each case's single alert is the one it caused.
        H().alerts.clear();
        Save(c.answer);
        ASSERT_EQ(H().alerts.size(), 1u);
        EXPECT_EQ(H().alerts[0], c.alert);
    }
}

TEST_F(SavePalette, APathTheHostCouldNotHandOverWholeIsNotWritten) {
    // The host fills the whole buffer without a terminator: that names no
    // file the user chose, so nothing is written under a cut name.
    const std::string longName = (folder / std::string(5000, 'a')).string();
    Save(longName);
    // The fake host reports filling exactly the handler's buffer length, which is the case the
    // window must refuse.
    EXPECT_EQ(H().savePathLength, Palette_Display_Handler::kPathLength);
    ASSERT_EQ(H().alerts.size(), 1u);
    EXPECT_EQ(H().alerts[0], "An Error occurred. (-23)");
    EXPECT_TRUE(fs::is_empty(folder));
}

} // namespace
