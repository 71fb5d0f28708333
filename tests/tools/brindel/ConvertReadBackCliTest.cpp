// brindel convert keeps what was typed and prints what reads back: decimals
// survive, every printed line is itself a COLOUR, and the 8-bit colour
// comes back through Lab and HSB unchanged.
#include "BrindelCliFixture.h"

#include <array>
#include <random>

namespace brtest {
namespace {

using ConvertReadBackCliTest = BrindelCliTest;

// Input used to be cut to the picker's whole units and printed as them.
TEST_F(ConvertReadBackCliTest, DecimalsAreKeptAndPrintedAsNeeded) {
    const std::array<ConvertCase, 10> cases = {{
        {{"lab(50.6,0,0)", "--to", "lab"}, "lab(50.6,0,0)\n"},
        {{"lab(90.666,-50.657,-14.962)", "--to", "hex"}, "#00FFFF\n"},
        {{"#06CCE6", "--to", "lab"}, "lab(74.9,-36.3,-25.5)\n"},
        {{"lab(74.9,-36.3,-25.5)", "--to", "hex"}, "#06CCE6\n"},
        {{"hsb(187.5,97.4%,90.2%)", "--to", "hsb"}, "hsb(187.5,97.4%,90.2%)\n"},
        {{"#FF8000", "--to", "lab", "--precision", "3"}, "lab(67.816,45.495,74.839)\n"},
        {{"#FF8000", "--to", "lab", "--precision", "0"}, "lab(68,45,75)\n"},
        {{"#FF8000", "--to", "hsb", "--precision", "2"}, "hsb(30.12,100%,100%)\n"},
        // The picker's own fields: whole units of its 8-bit components.
        {{"#FF8000", "--to", "lab", "--picker"}, "lab(68,45,75)\n"},
        {{"lab(50.6,0,0)", "--to", "lab", "--picker"}, "lab(51,0,0)\n"},
    }};
    ExpectConvertOutputs(cases);
}

// CSS: a percentage in rgb() is of 255.
TEST_F(ConvertReadBackCliTest, RgbPercentagesAreOf255) {
    const std::array<ConvertCase, 4> cases = {{
        {{"rgb(100%,0%,0%)", "--to", "hex"}, "#FF0000\n"},
        {{"rgb(50%,20%,100%)", "--to", "hex"}, "#8033FF\n"},
        {{"rgb(100%,50%,0%)", "--to", "rgb"}, "rgb(255,127.5,0)\n"},
        {{"rgb(255 , 50% , 0)", "--to", "hex"}, "#FF8000\n"},
    }};
    ExpectConvertOutputs(cases);
    const BrindelRun over = RunBrindel({"convert", "rgb(101%,0,0)"});
    EXPECT_EQ(over.exitCode, 2);
    EXPECT_NE(over.err.find("red 101% is outside 0..100%"), std::string::npos) << over.err;
}

// Every line of every notation, the CMYK verdict and a neutral's "N v/"
// included, is read back as a colour; the exact notations give the same
// 8-bit colour again.
TEST_F(ConvertReadBackCliTest, EveryPrintedLineReadsBack) {
    for (const char* colour : {"#FF8000", "#000000", "#808080", "lab(50.6,20,-30)",
                               "cmyk(10%,20%,30%,5%)", "5YR 5/10", "hsb(200,50%,60%)"}) {
        SCOPED_TRACE(colour);
        const BrindelRun all = RunBrindel({"convert", colour});
        ASSERT_EQ(all.exitCode, 0) << all.err;
        const BrindelRun back = RunBrindel({"convert", "--batch", "--to", "hex"}, all.out);
        EXPECT_EQ(back.exitCode, 0) << back.err;
        const auto lines = Lines(back.out);
        ASSERT_EQ(lines.size(), 8u) << back.out;
        // rgb, hex, hsb, lab and Munsell notation are exact; cmyk, hvc and
        // the picker's Munsell fields pass through a profile or the model.
        for (int i : {1, 2, 3, 7}) EXPECT_EQ(lines[i], lines[0]) << all.out;
    }
}

// A sweep: the 8-bit colour through every exact notation's text and back.
TEST_F(ConvertReadBackCliTest, ExactNotationsGiveBackTheSame8BitColour) {
    std::mt19937 random(23);
    std::string hexes;
    for (int i = 0; i < 3000; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "#%06X\n", static_cast<unsigned>(random() & 0xFFFFFF));
        hexes += line;
    }
    hexes += "#000000\n#FFFFFF\n#FF0000\n#00FF00\n#0000FF\n#06CCE6\n";
    for (const char* to : {"lab", "hsb", "rgb", "hsl", "lch", "oklch"}) {
        SCOPED_TRACE(to);
        const BrindelRun there = RunBrindel({"convert", "--batch", "--to", to}, hexes);
        ASSERT_EQ(there.exitCode, 0) << there.err;
        const BrindelRun back = RunBrindel({"convert", "--batch", "--to", "hex"}, there.out);
        ASSERT_EQ(back.exitCode, 0) << back.err;
        EXPECT_EQ(back.out, hexes);
    }
}

// Lines from files written elsewhere: a byte-order mark, CR LF or a lone CR.
TEST_F(ConvertReadBackCliTest, BatchReadsLinesWithAByteOrderMarkOrCr) {
    const BrindelRun run =
        RunBrindel({"convert", "--batch", "--to", "hex"},
                   "\xEF\xBB\xBF#FF0000\r\n\xEF\xBB\xBFrgb(0,255,0)\r\n#0000FF\r");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "#FF0000\n#00FF00\n#0000FF\n");
}

// Examples in the help that show a result ("# result") print that result.
TEST_F(ConvertReadBackCliTest, HelpExamplesPrintWhatTheySay) {
    int checked = 0;
    for (const char* command : {"convert", "palette", "contrast", "book", "books", "atlas"}) {
        const std::string help = RunBrindel({command, "--help"}).out;
        for (const std::string& line : Lines(help)) {
            const std::size_t hash = line.find("  # ");
            if (!line.starts_with("  brindel ") || hash == std::string::npos) continue;
            // The example's arguments: words, and '...' quoted ones.
            std::vector<std::string> args;
            std::string command = line.substr(10, hash - 10);
            for (std::size_t at = 0; at < command.size();) {
                if (command[at] == ' ') {
                    ++at;
                } else if (command[at] == '\'') {
                    const std::size_t end = command.find('\'', at + 1);
                    args.push_back(command.substr(at + 1, end - at - 1));
                    at = end + 1;
                } else {
                    const std::size_t end = std::min(command.find(' ', at), command.size());
                    args.push_back(command.substr(at, end - at));
                    at = end;
                }
            }
            std::string said = line.substr(hash + 4);
            SCOPED_TRACE(line);
            const BrindelRun run = RunBrindel(args);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, said + "\n");
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no example with a result was found";
}

} // namespace
} // namespace brtest
