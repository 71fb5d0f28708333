// brindel books, book and atlas through the real executable, over an
// install folder of fixture books (good, damaged, and a file that is no
// book) and over the build's own sample books.
#include "BrindelCliFixture.h"

#include "AcbWriter.h"
#include "ColourText.h"
#include "TestColourTools.h"
#include "libraries/QbColorbook.h"

#include <QImage>

#include <array>

namespace brtest {
namespace {

// Builds, in each test's own folder, the layout brindel reads books from. It holds a Lab book of
// seven colours on pages of three, a copy whose colour count claims 20, a .acb file that is plain
// text, and a .txt file the listing should ignore.
class BooksCliTest : public BrindelCliTest {
protected:
    void SetUp() override {
        BrindelCliTest::SetUp();
        books_ = dir_ / "Presets" / "Color Books";
        std::filesystem::create_directories(books_);
        acb::Book lab = acb::MakeBook("fixture", u"Fixture Lab", u"FX ", u"", u"test colours");
        lab.colorType = acb::kLab;
        lab.pageSize = 3;
        // Colour i has L byte 30·i, a byte 128+10·i and b at 128. So Tone 0 is lab(0,0,0), and the
        // nearest test can recompute every entry.
        for (int i = 0; i < 7; ++i)
            lab.colors.push_back(
                {acb::Utf8ToUtf16("Tone " + std::to_string(i)),
                 "FX-" + std::to_string(10 + i),
                 {static_cast<uint8_t>(30 * i), static_cast<uint8_t>(128 + 10 * i), 128, 0}});
        ASSERT_TRUE(acb::WriteBook(lab, (books_ / "b-lab.acb").string()));
        acb::Book damaged = lab;
        damaged.title = acb::KeyedString("fixture", "title", u"Damaged");
        // The file still holds only the seven copied entries, so the count overstates its
        // contents.
        damaged.colorCount = 20; // more colours than the file holds
        ASSERT_TRUE(acb::WriteBook(damaged, (books_ / "c-damaged.acb").string()));
        std::ofstream(books_ / "a-notes.acb") << "not a colour book";
        std::ofstream(books_ / "readme.txt") << "left alone";
    }
    // Puts book and the fixture's install folder in front of the arguments, so tests pass only the
    // book name and action.
    BrindelRun Book(std::vector<std::string> args) {
        args.insert(args.begin(), {"book", "--install-folder", dir_.string()});
        return RunBrindel(args);
    }
    std::filesystem::path books_;
};

TEST_F(BooksCliTest, BooksListsReadableBooksAndMarksDamagedOnes) {
    const BrindelRun run = RunBrindel({"books", "--install-folder", dir_.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    // Two lines are expected: neither the notes file nor the text file is listed, and the Lab book
    // comes before the damaged one.
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_TRUE(lines[0].starts_with("Fixture Lab ")) << lines[0];
    EXPECT_NE(lines[0].find("7 colours    3 pages  Lab"), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("b-lab.acb")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Damaged ") && lines[1].ends_with("(damaged)")) << lines[1];
    const BrindelRun json = RunBrindel({"books", "--install-folder", dir_.string(), "--json"});
    EXPECT_NE(
        json.out.find("{\"title\":\"Fixture Lab\",\"colours\":7,\"pages\":3,\"space\":\"Lab\""),
        std::string::npos)
        << json.out;
}

TEST_F(BooksCliTest, BooksWithoutTheFolderSaysSo) {
    const BrindelRun run = RunBrindel({"books", "--install-folder", (dir_ / "nowhere").string()});
    // Exit code 3 is used throughout for a folder, book or file that cannot be read.
    EXPECT_EQ(run.exitCode, 3);
    ExpectOneLineError(run);
}

// Without --install-folder brindel reads the folder the host reads: the
// build's host-install/ with the sample books.
TEST_F(BooksCliTest, TheDefaultFolderIsTheHostsWithTheSampleBooks) {
    const BrindelRun run = RunBrindel({"books"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* file :
         {"Brindel-CSS-Colors.acb", "Brindel-HVC-Atlas.acb", "Brindel-Process-Tints.acb"})
        EXPECT_NE(run.out.find(file), std::string::npos) << file << " in\n" << run.out;
}

TEST_F(BooksCliTest, ShowListsPagesWithCodeValuesAndNames) {
    // Title lookup accepts lowercase here. The output is one header, one heading per page (7
    // colours on pages of 3 make 3 pages) and one line per colour; names print after the book's
    // prefix.
    BrindelRun run = Book({"fixture lab", "show"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u + 3u + 7u) << run.out;
    EXPECT_EQ(lines[0], "Fixture Lab: 7 colours on 3 pages, Lab");
    EXPECT_EQ(lines[1], "page 1");
    EXPECT_TRUE(lines[2].starts_with("  FX-10  #")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with("  lab(0,0,0)  FX Tone 0")) << lines[2];
    // Page 3 holds only the seventh colour, so the output is the header, its heading and one
    // entry.
    run = Book({"Fixture Lab", "show", "--page", "3"});
    lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[1], "page 3");
    EXPECT_TRUE(lines[2].ends_with("FX Tone 6")) << lines[2];
}

// The picker's rule: COLOUR converted to the book's space, the smallest sum
// of squared component differences, ties to the earliest entry.
TEST_F(BooksCliTest, NearestFollowsThePickersRule) {
    TestColourTools();
    std::string error;
    for (const char* colour :
         {"lab(50,20,0)", "#000000", "#FFFFFF", "rgb(200,120,120)", "5R 4/6"}) {
        SCOPED_TRACE(colour);
        const auto record = brindel::ParseColour(colour, &error);
        ASSERT_TRUE(record);
        // lab[3] is compared against 0, the fixture's fourth component.
        int16_t lab[4];
        record->ConvertTo(kLabSpace, lab, nullptr);
        int best = -1;
        int64_t bestDistance = INT64_MAX;
        for (int i = 0; i < 7; ++i) { // the fixture's colours, in order
            const int64_t d = int64_t(lab[0] - 30 * i) * (lab[0] - 30 * i) +
                              int64_t(lab[1] - 128 - 10 * i) * (lab[1] - 128 - 10 * i) +
                              int64_t(lab[2] - 128) * (lab[2] - 128) + int64_t(lab[3]) * lab[3];
            // The strict comparison keeps the earlier entry on a tie. With pages of 3, entry best
            // falls on page best/3+1, so entry 4 is on page 2.
            if (d < bestDistance) bestDistance = d, best = i;
        }
        const BrindelRun run = Book({"Fixture Lab", "nearest", colour});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.out.starts_with("FX-" + std::to_string(10 + best) + "  ")) << run.out;
        EXPECT_TRUE(run.out.ends_with("(page " + std::to_string(best / 3 + 1) + ")\n")) << run.out;
    }
}

TEST_F(BooksCliTest, FindTakesTheFirstCodeContainingTheText) {
    // "1" first appears in FX-10, and "-15" only in FX-15, the sixth entry, on page 2. Lowercase
    // "fx" matches nothing and exits with 1.
    BrindelRun run = Book({"Fixture Lab", "find", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("FX-10  ")) << run.out;
    run = Book({"Fixture Lab", "find", "-15"});
    EXPECT_TRUE(run.out.starts_with("FX-15  ")) << run.out;
    EXPECT_TRUE(run.out.ends_with("(page 2)\n")) << run.out;
    run = Book({"Fixture Lab", "find", "fx"}); // case matters, as in the window
    EXPECT_EQ(run.exitCode, 1);
    ExpectOneLineError(run);
}

TEST_F(BooksCliTest, BadBooksAndActionsFailInOneLineWithoutOutput) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    // Exit 3 marks a book or file that cannot be used, and 2 a command that is wrong. Every case
    // also needs empty standard output and one line of error.
    const std::array<Case, 10> cases = {{
        // A book or profile that is missing is as unreadable as a damaged one.
        {{"No Such Book", "show"}, 3, "no colour book titled \"No Such Book\""},
        {{"Damaged", "show"}, 3, "is damaged"},
        {{(dir_ / "Presets/Color Books/a-notes.acb").string(), "show"}, 3, "is not a colour book"},
        {{(dir_ / "missing.acb").string(), "show"}, 3, "no such file"},
        {{"Fixture Lab"}, 2, "give a book NAME and an action"},
        {{"Fixture Lab", "burn"}, 2, "unknown action \"burn\""},
        {{"Fixture Lab", "nearest"}, 2, "nearest needs a COLOUR"},
        {{"Fixture Lab", "nearest", "rgb(1,2)"}, 2, "takes 3 components"},
        {{"Fixture Lab", "show", "--page", "4"},
         2,
         "--page \"4\" is not a page of the book (1..3)"},
        {{"Fixture Lab", "export"}, 2, "export needs -o FILE"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const BrindelRun run = Book(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLineError(run);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // A damaged book is not exported in part.
    const BrindelRun run = Book({"Damaged", "export", "-o", (dir_ / "part.gpl").string()});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "part.gpl"));
}

TEST_F(BrindelCliTest, AtlasDrawsTheModel) {
    const auto plane = dir_ / "plane.png";
    BrindelRun run = RunBrindel({"atlas", "-o", plane.string(), "--hue", "23"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(plane.string())));
    // A single hue gives one plane drawn at four pixels per step: 234 columns of chroma across and
    // 256 value rows down.
    EXPECT_EQ(image.size(), QSize(234 * 4, 256 * 4));
    // Value 255 at the top, chroma 0 at the left: white; value 0 at the bottom: black.
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
    // Pixels one in from the corner stay inside the first and last value rows, each four pixels
    // tall.
    EXPECT_EQ(image.pixel(1, 256 * 4 - 2), qRgb(0, 0, 0));
    run = RunBrindel({"atlas", "-o", (dir_ / "all.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(image.load(QString::fromStdString((dir_ / "all.png").string())));
    // Without --hue the width matches eight 234-pixel planes with 12-pixel spacing before, between
    // and after them, unscaled: 8·246+12 = 1980.
    EXPECT_EQ(image.width(), 8 * (234 + 12) + 12);
    // Hue 256 is refused, and so is atlas without -o; both are usage errors with exit code 2.
    for (const auto& args :
         {std::vector<std::string>{"atlas", "-o", "x.png", "--hue", "256"}, {"atlas"}}) {
        run = RunBrindel(args);
        EXPECT_EQ(run.exitCode, 2);
        ExpectOneLineError(run);
    }
}

} // namespace
} // namespace brtest
