// brindel convert through the real executable: the notations, the errors
// a typing mistake meets, the HVC range note, Munsell notation from the
// renotation data and batch conversion.
#include "BrindelCliFixture.h"

#include "ColourForms.h"
#include "TestColourTools.h"
#include "colour/HvcConversions.h"

#include <array>
#include <random>

namespace brtest {
namespace {

// Covers the top-level help and each command's help, with palette asked through the short -h. Each
// must exit 0, write nothing to stderr and name both sections.
TEST_F(BrindelCliTest, HelpOfEveryCommandHasExamplesAndExitCodes) {
    for (const auto& args : {std::vector<std::string>{"--help"},
                             {"convert", "--help"},
                             {"palette", "-h"},
                             {"contrast", "--help"},
                             {"books", "--help"},
                             {"book", "--help"},
                             {"atlas", "--help"}}) {
        SCOPED_TRACE(args[0]);
        const BrindelRun run = RunBrindel(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.out.find("Examples"), std::string::npos);
        EXPECT_NE(run.out.find("Exit codes"), std::string::npos);
        EXPECT_TRUE(run.err.empty());
    }
}

// The man page is written by hand: every option a command's help names must
// be in it, so the two cannot drift apart.
TEST_F(BrindelCliTest, ManPageDocumentsEveryOptionOfEveryCommand) {
    std::string page = ReadFile(BRINDEL_MAN_PAGE);
    ASSERT_FALSE(page.empty());
    // The man page writes hyphens as roff's "\-", so each one becomes a plain "-" before option
    // names are matched. Each replacement shortens the text, so the search loop ends.
    for (std::size_t at; (at = page.find("\\-")) != std::string::npos;) page.replace(at, 2, "-");
    for (const char* command : {"convert", "palette", "contrast", "books", "book", "atlas"}) {
        const std::string help = RunBrindel({command, "--help"}).out;
        // Each command must appear after a .B request in the page.
        EXPECT_NE(page.find(std::string(".B ") + command), std::string::npos) << command;
        for (std::size_t at = help.find("--"); at != std::string::npos;
             at = help.find("--", at + 2)) {
            // An option is the run of lowercase letters and hyphens after each "--" in the help.
            // If that run reaches the end of the help, end is npos and substr takes the rest.
            const std::size_t end = help.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
            const std::string option = help.substr(at, end - at);
            // A bare "--" followed by something other than a letter gives a two-character option,
            // which is skipped.
            if (option.size() > 2) {
                EXPECT_NE(page.find(option), std::string::npos) << command << " " << option;
            }
        }
    }
}

// #FF8000 lies outside the CMYK gamut, so its cmyk line carries that note. The last two lines are
// the picker's Munsell fields and then the notation from the renotation data.
TEST_F(BrindelCliTest, ConvertPrintsEveryNotationOneALine) {
    const BrindelRun run = RunBrindel({"convert", "#FF8000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8u) << run.out;
    EXPECT_EQ(lines[0], "rgb(255,128,0)");
    EXPECT_EQ(lines[1], "#FF8000");
    EXPECT_EQ(lines[2], "hsb(30,100%,100%)");
    EXPECT_TRUE(lines[3].starts_with("lab(")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("cmyk(") && lines[4].ends_with("  outside the CMYK gamut"))
        << lines[4];
    EXPECT_TRUE(lines[5].starts_with("hvc(")) << lines[5];
    EXPECT_EQ(lines[6], "Y  1.11 7.17/12.85"); // the picker's Munsell fields
    EXPECT_EQ(lines[7], "3.164YR 6.614/14.797");
}

// Each case reads back the output of another: the hvc-munsell text printed for rgb(200,100,50) is
// then converted to hvc, whose hue of 58 matches the note. A grey with no chroma prints as a
// neutral "N 5.255/".
TEST_F(BrindelCliTest, ConvertToOneSpace) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    const std::array<Case, 10> cases = {{
        // RGB (200, 100, 50): hue 41 (58 degrees, YR 6.11), value 132 (5.56).
        {{"convert", "rgb(200,100,50)", "--to", "hvc-munsell"}, "YR  6.11 5.56/12.25\n"},
        {{"convert", "YR  6.11 5.56/12.25", "--to", "hvc"}, "hvc(58,51.8%,55.7%)\n"},
        {{"convert", "rgb(200,100,50)", "--to", "munsell"}, "1.795YR 5.264/10.336\n"},
        {{"convert", "#A0522D", "--to", "munsell"}, "2.255YR 4.3/8.094\n"}, // data: 2.2YR 4.3/8.2
        {{"convert", "5YR 5/10", "--to", "hex"}, "#B6651A\n"}, // the chip: 181.8, 100.8, 25.9
        {{"convert", "lab(100,0,0)", "--to", "hex"}, "#FFFFFF\n"},
        {{"convert", "cmyk(0%,0%,0%,0%)", "--to", "rgb"}, "rgb(255,255,255)\n"},
        {{"convert", "#000000", "--to", "cmyk"},
         "cmyk(72.3%,67.7%,67.1%,88.6%)  in the CMYK gamut\n"},
        {{"convert", "hsb(120,100%,100%)", "--to", "rgb"}, "rgb(0,255,0)\n"},
        {{"convert", "rgb(128,128,128)", "--to", "munsell"}, "N 5.255/\n"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const BrindelRun run = RunBrindel(c.args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The whole stdout is compared, trailing newline included, so --to prints exactly one
        // line.
        EXPECT_EQ(run.out, c.out);
    }
}

TEST_F(BrindelCliTest, ConvertJsonIsOneObject) {
    const BrindelRun run = RunBrindel({"convert", "cmyk(0%,100%,100%,0%)", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The JSON is one object on one line with hex as its first key; cmyk(0%,100%,100%,0%) lies
    // inside the gamut and prints whole percentages.
    EXPECT_TRUE(run.out.starts_with("{\"hex\":\"#")) << run.out;
    EXPECT_NE(run.out.find("\"cmyk\":[0,100,100,0],\"cmykGamut\":true"), std::string::npos)
        << run.out;
    EXPECT_EQ(Lines(run.out).size(), 1u);
}

TEST_F(BrindelCliTest, ConvertRefusesMistakesWithUsageErrorsInOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Usage mistakes and bad COLOURs share exit code 2, and nothing reaches stdout. --batch reads
    // its colours from standard input, so a COLOUR given with it is refused.
    const std::array<Case, 9> cases = {{
        {{"convert", "#FFFFFF", "--to", "xyz"}, "unknown SPACE \"xyz\""},
        {{"convert", "#FFFFFF", "--to"}, "--to needs a value"},
        {{"convert", "#FFFFFF", "--frob"}, "unknown option \"--frob\""},
        {{"convert", "#FFFFFF", "--json=yes"}, "--json takes no value"},
        {{"convert", "rgb(300,0,0)"}, "red 300 is outside 0..255"},
        {{"convert", ""}, "the colour is empty"},
        {{"convert", "lab(NaN,0,0)"}, "is not a number"},
        {{"convert", std::string(10000, '7')}, "not a colour"},
        {{"convert", "--batch", "#FFFFFF"}, "give no COLOUR"},
    }};
    for (const Case& c : cases) {
        // Only the first 30 characters of the argument are traced, which keeps the 10000-character
        // case short.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1].substr(0, 30) : "none");
        const BrindelRun run = RunBrindel(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLineError(run);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // An unknown command is a usage error too.
    const BrindelRun unknown = RunBrindel({"frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
    ExpectOneLineError(unknown);
}

// Every command that reads the profile gives the exit code of unreadable input.
TEST_F(BrindelCliTest, AMissingProfileIsUnreadableInputInOneLine) {
    for (const auto& args : {std::vector<std::string>{"convert", "#FFFFFF"},
                             {"palette", "--base", "#FFFFFF"},
                             {"book", "Brindel Process Tints", "nearest", "#FFFFFF"}}) {
        SCOPED_TRACE(args[0]);
        std::vector<std::string> all = args;
        // The option comes after the positional arguments, so each command must take options in
        // that position. A missing profile gives exit 3, not the usage code 2, and the message
        // names the path.
        all.insert(all.end(), {"--cmyk-profile", "/no/such/profile.icc"});
        const BrindelRun run = RunBrindel(all);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLineError(run);
        EXPECT_NE(run.err.find("/no/such/profile.icc"), std::string::npos) << run.err;
    }
}

// The profile is opened only for notations that go through the colour
// services: RGB, hex and the HVC model's own notations never read it.
TEST_F(BrindelCliTest, OnlyConversionsThroughTheColourServicesNeedTheProfile) {
    struct Case {
        const char* colour;
        const char* to;
        bool needsProfile;
    };
    const std::array<Case, 11> cases{{
        {"#A0522D", "hex", false},
        {"#A0522D", "rgb", false},
        {"#A0522D", "hvc", false},
        {"#A0522D", "munsell", false},
        {"#A0522D", "hvc-munsell", false},
        {"hvc(20,50%,40%)", "rgb", false},
        {"5YR 5/10", "hex", false},
        {"#A0522D", "hsb", true},
        {"#A0522D", "lab", true},
        {"lab(50,20,20)", "hex", true},
        {"#A0522D", "all", true},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.colour) + " --to " + c.to);
        const BrindelRun missing = RunBrindel(
            {"convert", c.colour, "--to", c.to, "--cmyk-profile", "/no/such/profile.icc"});
        // Where the profile is needed, exit 3 alone decides the case.
        if (c.needsProfile) {
            EXPECT_EQ(missing.exitCode, 3); // unreadable input
            EXPECT_NE(missing.err.find("/no/such/profile.icc"), std::string::npos) << missing.err;
            continue;
        }
        // Every notation, which opens the profile and the model: the line
        // must be the one written with everything open.
        const BrindelRun everything = RunBrindel({"convert", c.colour, "--to", "all"});
        EXPECT_EQ(missing.exitCode, 0) << missing.err;
        EXPECT_FALSE(missing.out.empty());
        // Prefixing both outputs with "\n" lets a match begin only at the start of a line, and
        // missing.out ends in its own newline. So the line must equal one whole line of the --to
        // all output, not merely a part of one.
        EXPECT_NE(("\n" + everything.out).find("\n" + missing.out), std::string::npos)
            << missing.out << " is not a line of\n"
            << everything.out;
    }
    // A batch's lines may be in any space: it opens everything first.
    EXPECT_EQ(
        RunBrindel({"convert", "--batch", "--to", "hex", "--cmyk-profile", "/no/such/profile.icc"},
                   "#A0522D\n")
            .exitCode,
        3);
}

TEST_F(BrindelCliTest, AnHvcColourBeyondTheModelConvertsAtItsLargestChroma) {
    const BrindelRun run = RunBrindel({"convert", "hvc(48,48%,100%)", "--to", "hvc"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The conversion succeeds at the largest chroma, 74.5%, and the one-line warning goes to
    // stderr while the exit code stays 0.
    EXPECT_EQ(run.out, "hvc(48,48%,74.5%)\n");
    ExpectOneLineError(run);
    EXPECT_NE(run.err.find("lies outside the HVC model"), std::string::npos) << run.err;
    const BrindelRun json = RunBrindel({"convert", "hvc(48,48%,100%)", "--json"});
    EXPECT_NE(json.out.find("\"inModel\":false"), std::string::npos) << json.out;
}

TEST_F(BrindelCliTest, BatchConvertsOneLineForEachLine) {
    const BrindelRun run = RunBrindel({"convert", "--batch", "--to", "hex"},
                                      "rgb(255,0,0)\n\nlab(100,0,0)\r\n5YR 5/10\n#00FF00");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "#FF0000\n\n#FFFFFF\n#B6651A\n#00FF00\n");
    const BrindelRun all = RunBrindel({"convert", "--batch"}, "#FF8000\n");
    EXPECT_EQ(Lines(all.out).size(), 1u);
    // Without --to, each input line gives one output line with the eight notations separated by
    // seven tabs.
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\t'), 7) << all.out;
    // With --json, each input line gives one object on its own line, in input order.
    const BrindelRun json = RunBrindel({"convert", "--batch", "--json"}, "#FF8000\n#000000\n");
    ASSERT_EQ(Lines(json.out).size(), 2u);
    EXPECT_TRUE(Lines(json.out)[1].starts_with("{\"hex\":\"#000000\"")) << json.out;
}

TEST_F(BrindelCliTest, BatchStopsAtTheFirstBadLineNamingIt) {
    const BrindelRun run =
        RunBrindel({"convert", "--batch", "--to", "hex"}, "#010203\nrgb(1,2)\n#040506\n");
    // A bad line in a batch exits 3, not the 2 a bad COLOUR argument gives, and the lines before
    // it are already printed.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "#010203\n");
    ExpectOneLineError(run);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    // 3 << 20 is 3,145,728 bytes of '#' with no newline, one over-long line, refused with exit 3
    // and a single short error line.
    const BrindelRun endless = RunBrindel({"convert", "--batch"}, std::string(3 << 20, '#'));
    EXPECT_EQ(endless.exitCode, 3);
    ExpectOneLineError(endless);
}

// A long batch is converted in rounds shared between threads: the output
// keeps the input's order across them, and a bad line deep inside a round
// still stops it after exactly the lines before it.
TEST_F(BrindelCliTest, ALongBatchKeepsItsOrderAndStopsAtItsBadLine) {
    std::mt19937 random(2612);
    std::string input, hex;
    constexpr int kLines = 90000, kBad = 61234;
    for (int i = 1; i <= kLines; ++i) {
        const RgbColor rgb = random() & 0xFFFFFF;
        char line[32];
        std::snprintf(line, sizeof line, "rgb(%d,%d,%d)\n", ColorByte(rgb, 0), ColorByte(rgb, 1),
                      ColorByte(rgb, 2));
        input += i == kBad ? std::string("rgb(1,2)\n") : std::string(line);
        if (i < kBad) hex += brindel::HexOf(rgb) + "\n";
    }
    const BrindelRun run = RunBrindel({"convert", "--batch", "--to", "hex"}, input);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, hex);
    ExpectOneLineError(run);
    EXPECT_NE(run.err.find("line " + std::to_string(kBad) + ":"), std::string::npos) << run.err;
}

// Colour -> printed notation -> colour through the real executable gives
// every colour back: the notation keeps enough decimals.
TEST_F(BrindelCliTest, BatchMunsellReadsBackToTheSameColour) {
    // Converting 5000 random colours to Munsell and back must give each original hex. If the
    // printed notation dropped a decimal, some colour would land on a neighbouring byte.
    std::mt19937 random(14);
    std::string input, hex;
    for (int i = 0; i < 5000; ++i) {
        const RgbColor rgb = random() & 0xFFFFFF;
        char line[32];
        std::snprintf(line, sizeof line, "rgb(%d,%d,%d)\n", ColorByte(rgb, 0), ColorByte(rgb, 1),
                      ColorByte(rgb, 2));
        input += line;
        hex += brindel::HexOf(rgb) + "\n";
    }
    const BrindelRun there = RunBrindel({"convert", "--batch", "--to", "munsell"}, input);
    ASSERT_EQ(there.exitCode, 0) << there.err;
    const BrindelRun back = RunBrindel({"convert", "--batch", "--to", "hex"}, there.out);
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(back.out, hex);
}

TEST_F(BrindelCliTest, MunsellOutsideSrgbConvertsAtItsLargestChromaThere) {
    // 5R 5/26 lies outside sRGB: it converts with exit 0 at chroma 18.218, together with a
    // one-line warning.
    const BrindelRun run = RunBrindel({"convert", "5R 5/26", "--to", "munsell"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ExpectOneLineError(run);
    EXPECT_NE(run.err.find("lies outside sRGB; converted at the largest chroma it holds there, "
                           "5R 5/18.218"),
              std::string::npos)
        << run.err;
    const BrindelRun json = RunBrindel({"convert", "5R 5/26", "--json"});
    // The JSON records the notation that was read and whether it was extrapolated or in sRGB,
    // apart from the converted colour's own fields.
    EXPECT_NE(json.out.find("\"input\":{\"munsell\":\"5R 5/26\",\"extrapolated\":false,"
                            "\"inSrgb\":false}"),
              std::string::npos)
        << json.out;
}

// Where a neighbouring page or row of the data ends below the chroma asked
// for, its line is continued, and --json says so: for a notation read (at
// 1.25YR 3/ the data end at 20 on 10R and 16 on 2.5YR) and for one printed.
TEST_F(BrindelCliTest, JsonSaysWhereTheDataWereExtrapolated) {
    // 1.25YR lies between the 10R and 2.5YR pages, and chroma 18 is beyond 2.5YR's end at 16, so
    // reading it continues that line.
    const BrindelRun read = RunBrindel({"convert", "1.25YR 3/18", "--json"});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_NE(read.out.find("\"input\":{\"munsell\":\"1.25YR 3/18\",\"extrapolated\":true"),
              std::string::npos)
        << read.out;
    // rgb(9,54,0) is a colour whose printed Munsell notation needed extrapolated data; 5R 5/10
    // needs none in either direction.
    const BrindelRun dark = RunBrindel({"convert", "rgb(9,54,0)", "--json"});
    EXPECT_NE(dark.out.find("\"munsellExtrapolated\":true"), std::string::npos) << dark.out;
    const BrindelRun plain = RunBrindel({"convert", "5R 5/10", "--json"});
    EXPECT_NE(plain.out.find("\"munsellExtrapolated\":false"), std::string::npos) << plain.out;
    EXPECT_NE(plain.out.find("\"extrapolated\":false"), std::string::npos) << plain.out;
}

// Unlike a colour outside sRGB, which converts with a warning, a chroma beyond the MacAdam limit
// is refused as a usage error with exit 2.
TEST_F(BrindelCliTest, MunsellBeyondTheMacAdamLimitIsRefusedNamingTheLimit) {
    const BrindelRun run = RunBrindel({"convert", "5R 5/29"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    ExpectOneLineError(run);
    EXPECT_NE(run.err.find("outside the real colours: the MacAdam limit at 5R 5 is chroma 28"),
              std::string::npos)
        << run.err;
}

} // namespace
} // namespace brtest
