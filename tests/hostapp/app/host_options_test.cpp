/*
 * Calls the host's option parsing and result printing directly, without starting the host. The
 * tests cover colour options turned into the host's 16-bit encoding and back to text, the service
 * scale handed to the plug-in, host version strings, the full option set with its defaults, the
 * repeat and failing-allocation series, and the line and JSON forms of a pick result.
 */
#include "hostapp/app/host_options.h"
#include "hostapp/app/pick_result.h"

#include <gtest/gtest.h>

#include <array>

namespace brhost {
namespace {

// Each colour option turns into the host's 16-bit encoding and prints back
// the way it was given.
TEST(ColourOptions, EncodeForTheHostAndPrintBack) {
    // Worked values: RGB multiplies by 257 (128 gives 32896). Hue 180 of 360 and saturation 50%
    // give 32768, and 100% gives 65535. CMYK is inverted: 0% gives 65535, 100% gives 0, and 50%
    // gives 32767. Lab keeps hundredths as signed values, so -20.5 becomes -2050 stored in
    // uint16_t.
    struct Case {
        const char* option;
        const char* value;
        int16_t space;
        std::array<uint16_t, 4> host;
        const char* text;
    };
    const std::array<Case, 7> cases = {{
        {"rgb", "255,128,0", BR_SPACE_RGB, {65535, 32896, 0, 0}, "rgb 255,128,0"},
        {"hex", "#FF8000", BR_SPACE_RGB, {65535, 32896, 0, 0}, "rgb 255,128,0"},
        {"hex", "ff8000", BR_SPACE_RGB, {65535, 32896, 0, 0}, "rgb 255,128,0"},
        {"hsb", "180,50,100", BR_SPACE_HSB, {32768, 32768, 65535, 0}, "hsb 180,50,100"},
        {"cmyk", "0,100,50,0", BR_SPACE_CMYK, {65535, 0, 32767, 65535}, "cmyk 0,100,50,0"},
        {"lab", "50,-20.5,30", BR_SPACE_LAB, {5000, uint16_t(-2050), 3000, 0}, "lab 50,-20.5,30"},
        {"lab", "0,-128,127", BR_SPACE_LAB, {0, uint16_t(-12800), 12700, 0}, "lab 0,-128,127"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        std::string why;
        auto colour = parseColourOption(c.option, c.value, &why);
        ASSERT_TRUE(colour) << why;
        EXPECT_EQ(colour->space, c.space);
        EXPECT_EQ(colour->components, c.host);
        EXPECT_EQ(colourText(*colour), c.text);
    }
}

TEST(ColourOptions, ServiceScaleMatchesThePluginsDecoding) {
    std::string why;
    auto lab = parseColourOption("lab", "100,-12.99,127", &why);
    // L 10000 / 100 * 255 / 100 = 255; a -1299 / 100 = -12 (truncated) + 128.
    EXPECT_EQ(toServiceScale(*lab), (std::array<int16_t, 4>{255, 116, 255, 0}));
    // L 5050 / 100 = 50 (truncated) * 255 / 100 = 127.5, rounded half up.
    auto midLab = parseColourOption("lab", "50.5,0,0", &why);
    EXPECT_EQ(toServiceScale(*midLab), (std::array<int16_t, 4>{128, 128, 128, 0}));
    // The full turn stays 360 degrees, as the plug-in reads it.
    auto hsb = parseColourOption("hsb", "360,100,0", &why);
    // A saturation of 100% becomes 255 and a brightness of 0 becomes 0.
    EXPECT_EQ(toServiceScale(*hsb), (std::array<int16_t, 4>{360, 255, 0, 0}));
}

// Versions accept one to three dotted parts, with missing parts read as 0. Empty parts, a fourth
// part, a part of 256, a sign, and trailing text are all refused.
TEST(HostVersion, ParsesOneToThreeParts) {
    EXPECT_EQ(parseHostVersion("9"), packVersion(9, 0, 0));
    EXPECT_EQ(parseHostVersion("9.0.2"), packVersion(9, 0, 2));
    EXPECT_EQ(parseHostVersion("10.1"), packVersion(10, 1, 0));
    for (const char* bad : {"", ".", "9.", "9..1", "9.0.0.0", "9.256", "x", "-1", "9.0x"})
        EXPECT_FALSE(parseHostVersion(bad)) << bad;
}

// Values may be given inline after '='. The defaults are version 9.0.0 and the full editor, while
// --elements switches to 4.0.0 and Elements. --json takes no value, and about accepts no colour
// option.
TEST(HostOptions, DefaultsAndInlineValues) {
    std::string why;
    auto o = parseHostOptions("pick", {"--rgb=1,2,3", "--json", "--fail-alloc=5"}, &why);
    ASSERT_TRUE(o) << why;
    EXPECT_TRUE(o->json);
    EXPECT_EQ(o->failAllocation, 5u);
    EXPECT_EQ(colourText(o->colour), "rgb 1,2,3");
    EXPECT_EQ(hostConfig(*o).version, packVersion(9, 0, 0));
    EXPECT_EQ(hostConfig(*o).editor, EditorKind::Full);

    o = parseHostOptions("pick", {"--elements"}, &why);
    ASSERT_TRUE(o);
    EXPECT_EQ(hostConfig(*o).version, packVersion(4, 0, 0));
    EXPECT_EQ(hostConfig(*o).editor, EditorKind::Elements);

    EXPECT_FALSE(parseHostOptions("pick", {"--json=yes"}, &why));
    EXPECT_FALSE(parseHostOptions("about", {"--rgb", "1,2,3"}, &why));
}

// A series of calls: how many, and which block its first call refuses. A
// count of 0 or a second way of choosing the refused block is refused.
TEST(HostOptions, CallSeries) {
    std::string why;
    // With --fail-alloc-from given, the single-failure count stays 0. The about run shows the
    // defaults: no repeat and a start block of 0.
    auto o = parseHostOptions("pick", {"--repeat", "1000", "--fail-alloc-from=3"}, &why);
    ASSERT_TRUE(o) << why;
    EXPECT_EQ(o->repeat, 1000u);
    EXPECT_EQ(o->failAllocationFrom, 3u);
    EXPECT_EQ(o->failAllocation, 0u);
    o = parseHostOptions("about", {}, &why);
    ASSERT_TRUE(o) << why;
    EXPECT_FALSE(o->repeat);
    EXPECT_EQ(o->failAllocationFrom, 0u);

    struct Bad {
        std::vector<std::string> args;
        const char* why;
    };
    const std::array<Bad, 5> bad = {{
        {{"--repeat", "0"}, "bad count for --repeat: 0"},
        {{"--repeat", "-3"}, "bad count for --repeat: -3"},
        {{"--repeat"}, "--repeat needs a value"},
        {{"--fail-alloc-from", "x"}, "bad count for --fail-alloc-from: x"},
        {{"--fail-alloc", "4", "--fail-alloc-from", "1"}, "give one"},
    }};
    // Each refusal is matched by a fragment of its message, so the wording can change around that
    // fragment.
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.why);
        why.clear();
        EXPECT_FALSE(parseHostOptions("pick", b.args, &why));
        EXPECT_NE(why.find(b.why), std::string::npos) << why;
    }
}

// The CMYK host values 65535,0,65535,65535 print inverted as 0,100,0,0. A cancelled pick still
// carries its colour, while a failed pick prints only the outcome and the result code.
TEST(PickResult, LineAndJsonForEachOutcome) {
    PickResult r;
    r.colour.space = BR_SPACE_CMYK;
    r.colour.components = {65535, 0, 65535, 65535};
    r.hex = "#EC008C";
    EXPECT_EQ(pickResultLine(r), "cmyk 0,100,0,0 #EC008C\n");
    r.outcome = PickOutcome::Cancelled;
    EXPECT_EQ(
        pickResultJson(r),
        "{\"outcome\":\"cancelled\",\"result\":0,\"space\":\"cmyk\",\"components\":[0,100,0,0],"
        "\"host\":[65535,0,65535,65535],\"hex\":\"#EC008C\"}\n");
    r.outcome = PickOutcome::Failed;
    r.resultCode = -108;
    EXPECT_EQ(pickResultJson(r), "{\"outcome\":\"failed\",\"result\":-108}\n");
    EXPECT_EQ(resultCodeText(-30900), "-30900 (host not supported)");
}

} // namespace
} // namespace brhost
