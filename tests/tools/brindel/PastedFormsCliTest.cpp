// The colour forms people paste from CSS and design tools, through the real
// executable: read, written, with their alpha, and read back.
#include "BrindelCliFixture.h"

#include <array>

namespace brtest {
namespace {

using PastedFormsCliTest = BrindelCliTest;

// One batch of every form, each line answered with its hexadecimal value
// (#RRGGBBAA where the colour has an alpha). The values are the CSS
// definitions: red is lch(54.29 106.84 40.85) and oklch(62.8% 0.2577 29.23).
TEST_F(PastedFormsCliTest, ReadsTheCssForms) {
    const std::array<std::array<const char*, 2>, 22> cases = {{
        {"sienna", "#A0522D"},
        {"SteelBlue", "#4682B4"},
        {"REBECCAPURPLE", "#663399"},
        {"#F80", "#FF8800"},
        {"#F808", "#FF880088"},
        {"#FF800080", "#FF800080"},
        {"rgba(255,128,0,0.5)", "#FF800080"},
        {"rgb(255 128 0 / 50%)", "#FF800080"},
        {"rgb(100% 50% 0%)", "#FF8000"},
        {"hsl(120,100%,25%)", "#008000"},
        {"hsla(120 100% 25% / 0.3)", "#0080004D"},
        {"hsl(0 100% 50%)", "#FF0000"},
        {"hwb(120 0% 50%)", "#008000"},
        {"hwb(0 100% 100%)", "#808080"},
        {"lab(54.29 80.82 69.88)", "#FF0000"},
        {"lch(54.29 106.84 40.85)", "#FF0000"},
        {"lch(54.29% 71.2% 40.85 / 25%)", "#FF000040"},
        {"oklch(0.628 0.2577 29.23)", "#FF0000"},
        {"oklch(62.8% 0.2577 29.23deg)", "#FF0000"},
        {"oklab(0.628 0.2249 0.1258)", "#FF0000"},
        {"oklch(100% 0 0)", "#FFFFFF"},
        {"oklab(0 0 0)", "#000000"},
    }};
    std::string input, expected;
    for (const auto& c : cases) {
        input += std::string(c[0]) + "\n";
        expected += std::string(c[1]) + "\n";
    }
    const BrindelRun run = RunBrindel({"convert", "--batch", "--to", "hex"}, input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto got = Lines(run.out), want = Lines(expected);
    ASSERT_EQ(got.size(), want.size()) << run.out;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << cases[i][0];
}

TEST_F(PastedFormsCliTest, WritesTheCssFormsWithTheirAlpha) {
    const std::array<ConvertCase, 9> cases = {{
        {{"#FF0000", "--to", "hsl"}, "hsl(0,100%,50%)\n"},
        {{"#FF0000", "--to", "lch"}, "lch(54.29,106.84,40.85)\n"},
        {{"#FF0000", "--to", "oklch"}, "oklch(0.628,0.2577,29.23)\n"},
        {{"#A0522D", "--to", "name"}, "sienna  (delta E 2000 0.00)\n"},
        {{"#A0522E", "--to", "name"}, "sienna  (delta E 2000 0.28)\n"},
        {{"#A0522D80", "--to", "rgb"}, "rgba(160,82,45,0.5)\n"},
        {{"#A0522D80", "--to", "hsl"}, "hsla(19.3,56.1%,40.2%,0.5)\n"},
        {{"#A0522D80", "--to", "lch"}, "lch(44.3,47.7,49.6 / 0.5)\n"},
        {{"red", "lime", "--to", "hex"}, "#FF0000\n#00FF00\n"},
    }};
    ExpectConvertOutputs(cases);
    const BrindelRun json = RunBrindel({"convert", "#FF800080", "--json"});
    EXPECT_NE(json.out.find(",\"alpha\":0.5}"), std::string::npos) << json.out;
}

// What --to name prints reads back as its CSS colour (--to hsl, lch and
// oklch are in the read-back sweep of ConvertReadBackCliTest).
TEST_F(PastedFormsCliTest, ANameLineReadsBackAsItsColour) {
    const BrindelRun names = RunBrindel({"convert", "--batch", "--to", "name"}, "#A0522E\n");
    EXPECT_EQ(names.out, "sienna  (delta E 2000 0.28)\n");
    const BrindelRun back = RunBrindel({"convert", "--batch", "--to", "hex"}, names.out);
    EXPECT_EQ(back.out, "#A0522D\n") << names.out;
}

TEST_F(PastedFormsCliTest, RefusesBrokenFormsInOneLine) {
    const std::array<std::array<const char*, 2>, 6> cases = {{
        {"rgba(1,2,3,1.5)", "alpha 1.5 is outside 0..1"},
        {"rgb(1 2 3 / 120%)", "alpha 120% is outside 0..100%"},
        {"oklch(2 0 0)", "L 2 is outside 0..1"},
        {"hsl(0,0,0,0,0)", "hsl() takes 3 components, not 5"},
        {"#12345", "six digits"},
        {"notacolour", "not a colour"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        const BrindelRun run = RunBrindel({"convert", c[0]});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        ExpectOneLineError(run);
        EXPECT_NE(run.err.find(c[1]), std::string::npos) << run.err;
    }
}

// Without a COLOUR, convert reads standard input as --batch does.
TEST_F(PastedFormsCliTest, ColoursComeFromStandardInputWhenNoneIsGiven) {
    const BrindelRun run = RunBrindel({"convert", "--to", "hex"}, "sienna\nhsl(0 100% 50%)\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "#A0522D\n#FF0000\n");
    const BrindelRun none = RunBrindel({"convert"});
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_TRUE(none.out.empty());
}

} // namespace
} // namespace brtest
