// Writes the two generated sources of the Munsell library from the
// renotation data file:
//
//   RenotationTable.cpp   the data, one chroma line per value row and hue page
//   InverseGuessGrid.cpp  the first answers of sRGB -> Munsell on a lattice
//
// Standard library only, and deterministic: the same data give the same
// bytes, which a test checks against the committed files.
//
// Usage: generate_munsell_tables DATA.tsv OUTPUT_FOLDER
#include "munsell/HueChromaSolver.h"
#include "munsell/InverseGuessGrid.h"
#include "munsell/MunsellValue.h"
#include "munsell/RenotationData.h"
#include "munsell/SrgbUnderC.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace munsell;

const char* const kFamilies[] = {"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP"};

// Even chroma -> xy of one value row and hue page.
using Line = std::map<int, Chromaticity>;

int RowOf(double value) {
    for (int r = 0; r < kValueRows; ++r)
        if (std::abs(kRowValues[r] - value) < 1e-9) return r;
    return -1;
}

int PageOf(const std::string& hue) {
    std::size_t i = 0;
    while (i < hue.size() && (std::isdigit(static_cast<unsigned char>(hue[i])) || hue[i] == '.'))
        ++i;
    if (i == 0) return -1;
    const double step = std::stod(hue.substr(0, i));
    for (int f = 0; f < 10; ++f)
        if (hue.substr(i) == kFamilies[f])
            return static_cast<int>(std::lround(4 * f + step / 2.5 - 1));
    return -1;
}

bool Fail(const std::string& message) {
    std::fprintf(stderr, "generate_munsell_tables: %s\n", message.c_str());
    return false;
}

bool ReadData(const std::string& path, std::vector<Line>& lines) {
    std::ifstream in(path);
    if (!in) return Fail("cannot read " + path);
    lines.assign(kValueRows * kHuePages, {});
    std::string text;
    std::getline(in, text); // column names
    while (std::getline(in, text)) {
        std::istringstream fields(text);
        std::string hue;
        double value = 0, chroma = 0, x = 0, y = 0, luminance = 0;
        if (!(fields >> hue >> value >> chroma >> x >> y >> luminance))
            return Fail("unreadable line: " + text);
        const int row = RowOf(value), page = PageOf(hue);
        const int c = static_cast<int>(std::lround(chroma));
        if (row < 0 || page < 0 || page >= kHuePages || c % 2 != 0 || c < 2)
            return Fail("unexpected line: " + text);
        lines[row * kHuePages + page][c] = {x, y};
    }
    for (const Line& line : lines) {
        int expected = 2;
        for (const auto& point : line) {
            if (point.first != expected) return Fail("a chroma line has a gap");
            expected += 2;
        }
    }
    return true;
}

// The data leave one line out (10Y at value 0.2): it is the mean of its two
// neighbouring pages over the chromas both list.
void FillMissingLines(std::vector<Line>& lines) {
    for (int row = 0; row < kValueRows; ++row)
        for (int page = 0; page < kHuePages; ++page) {
            Line& line = lines[row * kHuePages + page];
            if (!line.empty()) continue;
            const Line& before = lines[row * kHuePages + (page + kHuePages - 1) % kHuePages];
            const Line& after = lines[row * kHuePages + (page + 1) % kHuePages];
            for (const auto& [c, xy] : before) {
                const auto other = after.find(c);
                if (other == after.end()) break;
                line[c] = {0.5 * (xy.x + other->second.x), 0.5 * (xy.y + other->second.y)};
            }
        }
}

std::string Fixed(double x, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    std::string text = buffer;
    // "-0.0000" is written as 0.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

// Items separated by ", " and wrapped before column 100, four blanks in.
void WriteItems(std::ostream& out, const std::vector<std::string>& items) {
    std::string line = "   ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
        if (line.size() + 1 + item.size() > 100) {
            out << line << "\n";
            line = "   ";
        }
        line += " " + item;
    }
    out << line << "\n";
}

bool WriteTable(const std::string& path, const std::vector<Line>& lines, ChromaLine* outLines,
                std::vector<Chromaticity>& outPoints) {
    std::vector<std::string> lineItems, pointItems;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        outLines[i] = {static_cast<uint16_t>(outPoints.size()),
                       static_cast<uint16_t>(lines[i].size())};
        lineItems.push_back("{" + std::to_string(outLines[i].first) + ", " +
                            std::to_string(outLines[i].count) + "}");
        for (const auto& point : lines[i]) {
            outPoints.push_back(point.second);
            pointItems.push_back("{" + Fixed(point.second.x, 5) + ", " + Fixed(point.second.y, 5) +
                                 "}");
        }
    }
    std::ofstream out(path);
    out << "// The Munsell renotation data (\"all\" set: Newhall, Nickerson and Judd, 1943,\n"
           "// extrapolated to the MacAdam limits), written by generate_munsell_tables from\n"
           "// munsell-renotation-all.tsv; do not edit.\n"
           "//\n"
           "// kLines: value row r (0.2, 0.4, 0.6, 0.8, 1 .. 10) and hue page p (2.5R .. 10RP)\n"
           "// at index r * 40 + p: {first point, count}, the points being chromas 2, 4, ...\n"
           "// 2 count. kPoints: CIE x, y under Illuminant C, as the data give them. The data\n"
           "// leave out 10Y at value 0.2; that line is the mean of 7.5Y and 2.5GY there.\n"
           "#include \"munsell/RenotationData.h\"\n"
           "\n"
           "namespace munsell {\n"
           "\n"
           "namespace {\n"
           "\n"
           "// clang-format off\n"
           "constexpr ChromaLine kLines[kValueRows * kHuePages] = {\n";
    WriteItems(out, lineItems);
    out << "};\n\nconstexpr Chromaticity kPoints[" << outPoints.size() << "] = {\n";
    WriteItems(out, pointItems);
    out << "};\n"
           "// clang-format on\n"
           "\n"
           "constexpr RenotationData kData{kLines, kPoints, sizeof kPoints / sizeof kPoints[0]};\n"
           "\n"
           "} // namespace\n"
           "\n"
           "const RenotationData& Renotation() { return kData; }\n"
           "\n"
           "} // namespace munsell\n";
    return static_cast<bool>(out) || Fail("cannot write " + path);
}

// Each node from its neighbour's answer (the lattice is walked so the
// previous node is always one step away), with a fresh start from the
// neutral axis when that does not converge.
bool WriteGuessGrid(const std::string& path, const RenotationModel& model) {
    constexpr int n = kGuessSteps + 1;
    std::vector<HueChromaPair> nodes(kGuessNodes);
    int unsettled = 0;
    for (int r = 0; r < n; ++r)
        for (int g = 0; g < n; ++g)
            for (int b = 0; b < n; ++b) {
                const Rgb linear = {DecodeSrgb(double(r) / kGuessSteps),
                                    DecodeSrgb(double(g) / kGuessSteps),
                                    DecodeSrgb(double(b) / kGuessSteps)};
                const XyY target = XyYOfLinearSrgb(linear);
                HueChromaPair& node = nodes[(r * n + g) * n + b];
                if (target.luminance <= 0.0) {
                    node = {0.0, 0.0};
                    continue;
                }
                const ValueBlend blend =
                    RenotationModel::BlendOf(ValueOfLuminance(100.0 * target.luminance));
                const HueChromaPair start = b > 0   ? nodes[(r * n + g) * n + b - 1]
                                            : g > 0 ? nodes[(r * n + g - 1) * n]
                                            : r > 0 ? nodes[(r - 1) * n * n]
                                                    : HueChromaPair{0.0, 0.0};
                Solution s = SolveHueChroma(model, blend, {target.x, target.y}, start, 200, 2.0);
                if (!s.converged)
                    s = SolveHueChroma(model, blend, {target.x, target.y}, {0.0, 0.0}, 400, 1.0);
                if (!s.converged) ++unsettled;
                node = s.pair;
            }
    if (unsettled > 0)
        std::fprintf(stderr, "generate_munsell_tables: %d nodes unsettled\n", unsettled);
    std::vector<std::string> items;
    for (const HueChromaPair& node : nodes)
        items.push_back("{" + Fixed(node.u, 4) + "f, " + Fixed(node.v, 4) + "f}");
    std::ofstream out(path);
    out << "// The first answers of sRGB -> Munsell on the lattice of InverseGuessGrid.h,\n"
           "// written by generate_munsell_tables from the renotation data; do not edit.\n"
           "// Each node is {chroma cos(hue angle), chroma sin(hue angle)}, the hue angle\n"
           "// being 2 pi hue / 100, solved at the node's own value to 1e-8 in x and y and\n"
           "// rounded to 1e-4 chroma.\n"
           "#include \"munsell/InverseGuessGrid.h\"\n"
           "\n"
           "namespace munsell {\n"
           "\n"
           "// clang-format off\n"
           "const float kGuessGrid[kGuessNodes][2] = {\n";
    WriteItems(out, items);
    out << "};\n"
           "// clang-format on\n"
           "\n"
           "} // namespace munsell\n";
    return static_cast<bool>(out) || Fail("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: generate_munsell_tables DATA.tsv OUTPUT_FOLDER\n");
        return 2;
    }
    std::vector<Line> lines;
    if (!ReadData(argv[1], lines)) return 1;
    FillMissingLines(lines);
    const std::string folder = argv[2];
    static ChromaLine tableLines[kValueRows * kHuePages];
    std::vector<Chromaticity> points;
    if (!WriteTable(folder + "/RenotationTable.cpp", lines, tableLines, points)) return 1;
    const RenotationData data{tableLines, points.data(), points.size()};
    const RenotationModel model(data);
    if (!WriteGuessGrid(folder + "/InverseGuessGrid.cpp", model)) return 1;
    return 0;
}
