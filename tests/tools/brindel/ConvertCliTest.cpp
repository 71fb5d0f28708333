// brindel convert through the real executable: the notations, the errors
// a typing mistake meets, the HVC range note and batch conversion.
#include "BrindelCliFixture.h"

#include "ColourForms.h"
#include "TestColourTools.h"
#include "colour/HvcConversions.h"

#include <array>
#include <random>

namespace brtest {
namespace {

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
    for (std::size_t at; (at = page.find("\\-")) != std::string::npos;) page.replace(at, 2, "-");
    for (const char* command : {"convert", "palette", "contrast", "books", "book", "atlas"}) {
        const std::string help = RunBrindel({command, "--help"}).out;
        EXPECT_NE(page.find(std::string(".B ") + command), std::string::npos) << command;
        for (std::size_t at = help.find("--"); at != std::string::npos;
             at = help.find("--", at + 2)) {
            const std::size_t end = help.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
            const std::string option = help.substr(at, end - at);
            if (option.size() > 2) {
                EXPECT_NE(page.find(option), std::string::npos) << command << " " << option;
            }
        }
    }
}

TEST_F(BrindelCliTest, ConvertPrintsEveryNotationOneALine) {
    const BrindelRun run = RunBrindel({"convert", "#FF8000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 7u) << run.out;
    EXPECT_EQ(lines[0], "rgb(255,128,0)");
    EXPECT_EQ(lines[1], "#FF8000");
    EXPECT_EQ(lines[2], "hsb(30,100%,100%)");
    EXPECT_TRUE(lines[3].starts_with("lab(")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("cmyk(") && lines[4].ends_with("  outside the CMYK gamut"))
        << lines[4];
    EXPECT_TRUE(lines[5].starts_with("hvc(")) << lines[5];
    EXPECT_TRUE(lines[6].ends_with("Y 7.17/12.85")) << lines[6];
}

TEST_F(BrindelCliTest, ConvertToOneSpace) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    const std::array<Case, 7> cases = {{
        // RGB (200, 100, 50): hue 41 (58 degrees, YR 6.11), value 132 (5.56).
        {{"convert", "rgb(200,100,50)", "--to", "munsell"}, "6.11YR 5.56/12.25\n"},
        {{"convert", "6.11YR 5.56/12.25", "--to", "hvc"}, "hvc(58,52%,56%)\n"},
        {{"convert", "lab(100,0,0)", "--to", "hex"}, "#FFFFFF\n"},
        {{"convert", "cmyk(0%,0%,0%,0%)", "--to", "rgb"}, "rgb(255,255,255)\n"},
        {{"convert", "#000000", "--to", "cmyk"},
         "cmyk(72.3%,67.7%,67.1%,88.6%)  in the CMYK gamut\n"},
        {{"convert", "hsb(120,100%,100%)", "--to", "rgb"}, "rgb(0,255,0)\n"},
        {{"convert", "rgb(128,128,128)", "--to", "munsell"}, "N 5.40/\n"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const BrindelRun run = RunBrindel(c.args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST_F(BrindelCliTest, ConvertJsonIsOneObject) {
    const BrindelRun run = RunBrindel({"convert", "cmyk(0%,100%,100%,0%)", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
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
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1].substr(0, 30) : "none");
        const BrindelRun run = RunBrindel(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLineError(run);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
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
        all.insert(all.end(), {"--cmyk-profile", "/no/such/profile.icc"});
        const BrindelRun run = RunBrindel(all);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLineError(run);
        EXPECT_NE(run.err.find("/no/such/profile.icc"), std::string::npos) << run.err;
    }
}

TEST_F(BrindelCliTest, AnHvcColourBeyondTheModelConvertsAtItsLargestChroma) {
    const BrindelRun run = RunBrindel({"convert", "hvc(48,48%,100%)", "--to", "hvc"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "hvc(48,48%,75%)\n");
    ExpectOneLineError(run);
    EXPECT_NE(run.err.find("lies outside the HVC model"), std::string::npos) << run.err;
    const BrindelRun json = RunBrindel({"convert", "hvc(48,48%,100%)", "--json"});
    EXPECT_NE(json.out.find("\"inModel\":false"), std::string::npos) << json.out;
}

TEST_F(BrindelCliTest, BatchConvertsOneLineForEachLine) {
    const BrindelRun run = RunBrindel({"convert", "--batch", "--to", "hex"},
                                      "rgb(255,0,0)\n\nlab(100,0,0)\r\n5YR 5/10\n#00FF00");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "#FF0000\n\n#FFFFFF\n#B4661A\n#00FF00\n");
    const BrindelRun all = RunBrindel({"convert", "--batch"}, "#FF8000\n");
    EXPECT_EQ(Lines(all.out).size(), 1u);
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\t'), 6) << all.out;
    const BrindelRun json = RunBrindel({"convert", "--batch", "--json"}, "#FF8000\n#000000\n");
    ASSERT_EQ(Lines(json.out).size(), 2u);
    EXPECT_TRUE(Lines(json.out)[1].starts_with("{\"hex\":\"#000000\"")) << json.out;
}

TEST_F(BrindelCliTest, BatchStopsAtTheFirstBadLineNamingIt) {
    const BrindelRun run =
        RunBrindel({"convert", "--batch", "--to", "hex"}, "#010203\nrgb(1,2)\n#040506\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "#010203\n");
    ExpectOneLineError(run);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    const BrindelRun endless = RunBrindel({"convert", "--batch"}, std::string(3 << 20, '#'));
    EXPECT_EQ(endless.exitCode, 3);
    ExpectOneLineError(endless);
}

// A batch gives each colour the model's own answer: RgbToHvc, in notation.
TEST_F(BrindelCliTest, BatchMunsellIsTheModelsAnswerForEveryColour) {
    const brindel::ColourTools& tools = TestColourTools();
    std::string error;
    std::mt19937 random(14);
    std::string input, expected;
    for (int i = 0; i < 2000; ++i) {
        const RgbColor rgb = random() & 0xFFFFFF;
        char line[32];
        std::snprintf(line, sizeof line, "rgb(%d,%d,%d)\n", ColorByte(rgb, 0), ColorByte(rgb, 1),
                      ColorByte(rgb, 2));
        input += line;
        HvcColor hvc = 0;
        RgbToHvc(tools.HvcHandle(), rgb, &hvc);
        expected += brindel::MunsellText(hvc) + "\n";
    }
    const BrindelRun run = RunBrindel({"convert", "--batch", "--to", "munsell"}, input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, expected);
}

} // namespace
} // namespace brtest
