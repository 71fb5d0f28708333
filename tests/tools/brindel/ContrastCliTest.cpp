// brindel contrast through the real executable: the picker's HVC contrast
// is the palette builder's own measure of the two colours, the WCAG 2 ratio
// and its verdicts sit on the right side of each level, and delta E 2000
// matches a published pair. Also --version, which every command takes.
#include "BrindelCliFixture.h"

#include "TestColourTools.h"
#include "colour/HvcConversions.h"
#include "palette/PaletteContrast.h"

#include <array>

namespace brtest {
namespace {

using ContrastCliTest = BrindelCliTest;

std::string Field(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return {};
    const std::size_t start = at + key.size() + 3;
    return json.substr(start, json.find_first_of(",}", start) - start);
}

// #767676 and #777777 on white sit either side of AA's 4.5:1; the ratio is
// cut, never rounded up to a level it does not reach.
TEST_F(ContrastCliTest, WcagRatioAndVerdictsOnEachSideOfTheLevels) {
    struct Case {
        const char* text;
        const char* background;
        const char* ratio;
        std::array<const char*, 4> verdicts; // AA, AA large, AAA, AAA large
    };
    const std::array<Case, 5> cases = {{
        {"#000000", "#FFFFFF", "21.00", {"true", "true", "true", "true"}},
        {"#FFFFFF", "#000000", "21.00", {"true", "true", "true", "true"}},
        {"#767676", "#FFFFFF", "4.54", {"true", "true", "false", "true"}},
        {"#777777", "#FFFFFF", "4.47", {"false", "true", "false", "false"}},
        {"#336699", "#336699", "1.00", {"false", "false", "false", "false"}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + c.background);
        const BrindelRun run = RunBrindel({"contrast", c.text, c.background, "--json"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Field(run.out, "wcagRatio"), c.ratio) << run.out;
        EXPECT_EQ(Field(run.out, "aaText"), c.verdicts[0]);
        EXPECT_EQ(Field(run.out, "aaLargeText"), c.verdicts[1]);
        EXPECT_EQ(Field(run.out, "aaaText"), c.verdicts[2]);
        EXPECT_EQ(Field(run.out, "aaaLargeText"), c.verdicts[3]);
    }
    const BrindelRun text = RunBrindel({"contrast", "#777777", "#FFFFFF"});
    EXPECT_NE(text.out.find("WCAG 2 ratio   4.47:1\n  AA text         fail (4.5:1 needed)\n"),
              std::string::npos)
        << text.out;
}

// The HVC contrast is HvcContrast of the model's colours; black on white is 86.
TEST_F(ContrastCliTest, HvcContrastIsThePaletteBuildersMeasure) {
    const brindel::ColourTools& tools = TestColourTools();
    const std::array<std::array<RgbColor, 2>, 4> pairs = {{
        {PackColor(0, 0, 0), PackColor(255, 255, 255)},
        {PackColor(160, 82, 45), PackColor(32, 64, 128)},
        {PackColor(255, 128, 0), PackColor(250, 130, 10)},
        {PackColor(10, 200, 130), PackColor(10, 200, 130)},
    }};
    for (const auto& pair : pairs) {
        HvcColor hvc[2] = {0, 0};
        std::string args[2];
        for (int i = 0; i < 2; ++i) {
            RgbToHvc(tools.HvcHandle(), pair[i], &hvc[i]);
            char text[32];
            std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", ColorByte(pair[i], 0),
                          ColorByte(pair[i], 1), ColorByte(pair[i], 2));
            args[i] = text;
        }
        SCOPED_TRACE(args[0] + " " + args[1]);
        const BrindelRun run = RunBrindel({"contrast", args[0], args[1], "--json"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.2f", HvcContrast(hvc[0], hvc[1]));
        EXPECT_EQ(Field(run.out, "hvcContrast"), expected);
    }
    EXPECT_EQ(Field(RunBrindel({"contrast", "#000", "#FFF", "--json"}).out, "hvcContrast"),
              "86.00");
}

// Pairs 1 and 7 of the published CIEDE2000 test data (Sharma, Wu and Dalal).
TEST_F(ContrastCliTest, DeltaE2000MatchesPublishedPairs) {
    const std::array<std::array<const char*, 3>, 3> cases = {{
        {"lab(50,2.6772,-79.7751)", "lab(50,0,-82.7485)", "2.04"},
        {"lab(50,0,0)", "lab(50,-1,2)", "2.37"},
        {"#000000", "#FFFFFF", "100.00"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        const BrindelRun run = RunBrindel({"contrast", c[0], c[1], "--json"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Field(run.out, "deltaE2000"), c[2]) << run.out;
    }
}

TEST_F(ContrastCliTest, TakesExactlyTwoColours) {
    for (const auto& args : {std::vector<std::string>{"contrast", "#000000"},
                             {"contrast", "#000000", "#FFFFFF", "#808080"},
                             {"contrast", "#000000", "rgb(1,2)"}}) {
        SCOPED_TRACE(args.size());
        const BrindelRun run = RunBrindel(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLineError(run);
    }
}

TEST_F(ContrastCliTest, EveryCommandAnswersVersion) {
    const std::string version = std::string("brindel ") + BRINDEL_VERSION + "\n";
    for (const auto& args : {std::vector<std::string>{"--version"},
                             {"convert", "--version"},
                             {"convert", "#FF8000", "--to", "hex", "--version"},
                             {"palette", "--version"},
                             {"contrast", "--version"},
                             {"books", "--version"},
                             {"book", "--version"},
                             {"atlas", "--version"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const BrindelRun run = RunBrindel(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, version);
        EXPECT_TRUE(run.err.empty());
    }
}

} // namespace
} // namespace brtest
