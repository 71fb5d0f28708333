// brindel palette through the real executable: the colours are the ones the
// window's Create Palette makes from the same settings, and a palette that
// cannot be written leaves nothing behind.
#include "BrindelCliFixture.h"
#include "PaletteReference.h"

#include "ColourForms.h"
#include "TestColourTools.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace brtest {
namespace {

using PaletteCliTest = BrindelCliTest;

// One command line for brindel palette, paired with the panel settings whose generated palette its
// output must equal.
struct Case {
    std::vector<std::string> args;
    PanelSettings panel;
};

// Note the argument order: contrast comes before depth here, but Palette_Settings is
// brace-initialised as mode, depth, contrast, accuracy, proportion. second defaults to an empty
// record, which WindowPalette ignores outside Proportional mode.
PanelSettings Panel(Palette_Mode mode, int32_t contrast, double accuracy, double proportion,
                    int32_t depth, Palette_Order order, ColorRecord base, ColorRecord second = {}) {
    PanelSettings p;
    p.settings = {mode, depth, contrast, accuracy, proportion};
    p.order = order;
    p.base = base;
    p.second = second;
    return p;
}

TEST_F(PaletteCliTest, GivesTheColoursOfTheWindowsCreatePaletteForTheSameSettings) {
    const ColorRecord sienna(kRGBSpace, 160, 82, 45);
    const ColorRecord navy(kRGBSpace, 32, 64, 128);
    const ColorRecord straw(kRGBSpace, 224, 192, 64);
    // The first case gives the settings for options left out: contrast 20, accuracy 0.5,
    // proportion 1.0, depth 100 and order HVC. Order letters are read in either case, so "chv"
    // gives CHV. "1:2" gives proportion 2.0, and contrast 40.9 must match a panel contrast of 40.
    // --web-only leaves the list as the panel makes it. The literals 1.3f and 2.5f store the
    // float-rounded value in the setting.
    const std::array<Case, 8> cases = {{
        {{"--base", "#A0522D"}, Panel(Range, 20, 0.5, 1.0, 100, HVC, sienna)},
        {{"--base", "#A0522D", "--contrast", "10", "--accuracy", "1.3", "--depth", "50", "--order",
          "chv"},
         Panel(Range, 10, 1.3f, 1.0, 50, CHV, sienna)},
        {{"--mode", "auto", "--base", "#A0522D", "--order", "VHC", "--depth", "30"},
         Panel(AutoRange, 20, 0.5, 1.0, 30, VHC, sienna)},
        {{"--mode", "proportional", "--base", "#204080", "--second", "#E0C040", "--proportion",
          "1:2", "--accuracy", "1"},
         Panel(Proportional, 20, 1.0, 2.0, 100, HVC, navy, straw)},
        {{"--mode", "proportional", "--base", "#204080", "--second", "#E0C040", "--proportion",
          "2.5", "--order", "HCV"},
         Panel(Proportional, 20, 0.5, 2.5f, 100, HCV, navy, straw)},
        {{"--base", "rgb(10,200,130)", "--web-only", "--contrast", "30"},
         Panel(Range, 30, 0.5, 1.0, 100, HVC, ColorRecord(kRGBSpace, 10, 200, 130))},
        {{"--base", "lab(50,20,-30)", "--contrast", "30", "--accuracy", "5", "--depth", "0",
          "--order", "VCH"},
         Panel(Range, 30, 5.0, 1.0, 0, VCH, ColorRecord(kLabSpace, 128, 148, 98))},
        {{"--base", "5YR 5/10", "--contrast", "40.9", "--order", "CVH"},
         Panel(Range, 40, 0.5, 1.0, 100, CVH, ColorRecord(kRGBSpace, 182, 101, 26))},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::vector<std::string> lineArgs = {"palette"};
        lineArgs.insert(lineArgs.end(), c.args.begin(), c.args.end());
        const BrindelRun lines = RunBrindel(lineArgs);
        ASSERT_EQ(lines.exitCode, 0) << lines.err;
        // Each generated entry becomes one line, in generator order: its hex value, two spaces,
        // then the Munsell notation of the same RGB colour.
        std::string expected;
        for (HvcColor entry : WindowPalette(c.panel, TestColourTools().HvcHandle()))
            expected += brindel::HexOf(ColorRecord(entry).AsRgbColor()) + "  " +
                        brindel::MunsellOfRgb(ColorRecord(entry).AsRgbColor()) + "\n";
        // Without this check, settings that produce no colours would pass against empty output, so
        // every case must really generate a palette.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(lines.out, expected);
    }
}

// A usage error exits with 2, prints nothing on standard output, and writes one error line that
// quotes the offending value or the missing option.
TEST_F(PaletteCliTest, RefusesSettingsOutsideThePanelsRanges) {
    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    // With "1:6" the error quotes only the second number, which is checked against 1..5. "nan" is
    // refused as not a number before any range check. The -o case has no --format, and the command
    // cannot tell the format from the name palette.txt.
    const std::array<Bad, 14> cases = {{
        {{}, "--base COLOUR is missing"},
        {{"--base", "#FFF", "--contrast", "87"}, "--contrast \"87\" is outside 0..86"},
        {{"--base", "#FFF", "--accuracy", "0.4"}, "--accuracy \"0.4\" is outside 0.5..5"},
        {{"--base", "#FFF", "--accuracy", "nan"}, "is not a number"},
        {{"--base", "#FFF", "--depth", "-1"}, "--depth \"-1\" is outside 0..100"},
        {{"--base", "#FFF", "--proportion", "1:6"}, "--proportion \"6\" is outside 1..5"},
        {{"--base", "#FFF", "--mode", "wide"}, "--mode \"wide\""},
        {{"--base", "#FFF", "--order", "HHH"}, "--order \"HHH\""},
        {{"--base", "#FFF", "--second", "#000"}, "--second is used only with --mode proportional"},
        {{"--base", "#FFF", "--mode", "proportional"}, "needs --second COLOUR"},
        {{"--base", "#GGG"}, "--base \"#GGG\""},
        {{"--base", "#FFF", "-o", "palette.txt"}, "cannot tell the format"},
        {{"--base", "#FFF", "--columns", "0"}, "--columns \"0\""},
        {{"--base", "#FFF", "--format", "xml"}, "--format \"xml\""},
    }};
    for (const Bad& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::vector<std::string> args = {"palette"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const BrindelRun run = RunBrindel(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLineError(run);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// A palette that finds no colour says why, fails, and writes nothing.
TEST_F(PaletteCliTest, AnEmptyPaletteFailsSayingWhy) {
    struct Empty {
        std::vector<std::string> args;
        const char* says;
    };
    // Each case finds nothing at the default depth 100 and accuracy 0.5. Where a nearest candidate
    // exists, the message reports how far off it is, for example closest contrast 0.66 when 0 is
    // asked for.
    const std::array<Empty, 3> cases = {{
        {{"--contrast", "60"},
         "no colour of the lattice (depth 100) lies at contrast 60 within 0.5"},
        {{"--contrast", "0"}, "the closest contrast it holds is 0.66"},
        {{"--mode", "proportional", "--second", "#FFFFFF", "--proportion", "5"},
         "lies at proportion 1:5 within 0.5 between the two base colours; the closest is 0.54 off"},
    }};
    for (const Empty& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::vector<std::string> args = {"palette", "--base", "#A0522D"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        BrindelRun run = RunBrindel(args);
        // Exit code 1 separates a palette that comes out empty from a usage error, which gives 2.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLineError(run);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The same command with -o must also fail and leave the folder empty, so no .aco file or
        // temporary file is created before the palette is known to hold colours.
        args.insert(args.end(), {"-o", (dir_ / "p.aco").string()});
        run = RunBrindel(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(FolderEntries().empty());
    }
}

// The file appears whole or not at all: an output folder that does not
// exist, a folder where the file should be, or one that cannot be written
// leaves no file, no temporary file and an existing file as it was.
TEST_F(PaletteCliTest, AFailedWriteLeavesNothingBehind) {
    const auto missing = dir_ / "no-such-folder" / "p.gpl";
    BrindelRun run = RunBrindel({"palette", "--base", "#A0522D", "-o", missing.string()});
    EXPECT_EQ(run.exitCode, 1);
    ExpectOneLineError(run);
    // The error line carries the system's own message for the missing folder.
    EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
    EXPECT_TRUE(FolderEntries().empty());

    // A directory already holds the target name. The write must fail, and the directory must stay
    // the only entry, with no temporary file left beside it.
    std::filesystem::create_directory(dir_ / "taken.gpl");
    run = RunBrindel({"palette", "--base", "#A0522D", "-o", (dir_ / "taken.gpl").string()});
    EXPECT_EQ(run.exitCode, 1);
    ExpectOneLineError(run);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"taken.gpl"});

    // Mode 0555 takes away the owner's write permission on the folder, so nothing can be created
    // or renamed inside it. The superuser ignores permission bits, so the check is skipped when
    // running as root.
    if (::geteuid() != 0) { // the superuser writes anywhere
        const auto locked = dir_ / "locked";
        std::filesystem::create_directory(locked);
        std::ofstream(locked / "old.gpl") << "old";
        ::chmod(locked.c_str(), 0555);
        run = RunBrindel({"palette", "--base", "#A0522D", "-o", (locked / "old.gpl").string()});
        ::chmod(locked.c_str(), 0755);
        EXPECT_EQ(run.exitCode, 1);
        ExpectOneLineError(run);
        // The existing file keeps its old contents.
        EXPECT_EQ(ReadFile(locked / "old.gpl"), "old");
    }
}

TEST_F(PaletteCliTest, WritesThroughATemporaryFileThatReplacesTheOldOne) {
    const auto target = dir_ / "p.gpl";
    // An existing target with other contents, which the command must replace.
    std::ofstream(target) << "old";
    const BrindelRun run =
        RunBrindel({"palette", "--base", "#A0522D", "--depth", "0", "-o", target.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    // The .gpl name selects the GIMP palette format.
    EXPECT_TRUE(ReadFile(target).starts_with("GIMP Palette\n"));
    // Only p.gpl remains, so whatever temporary file was used has been renamed away or removed.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"p.gpl"});
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // 0044 masks the group-read and other-read bits. At least one must be set on the final file.
    EXPECT_NE(info.st_mode & 0044, 0u)
        << "a palette is readable by others, as files a user makes are";
}

} // namespace
} // namespace brtest
