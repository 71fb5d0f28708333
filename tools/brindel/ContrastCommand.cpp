// brindel contrast: how far apart two colours are, by the three measures
// people ask for: the picker's own HVC contrast (the palette builder's
// scale, 0..86), the WCAG 2 contrast ratio of text on a background with its
// AA and AAA verdicts, and the CIEDE2000 colour difference.
//
// WCAG 2 relative luminance: each sRGB channel c (0..1) linearised as
// c / 12.92 up to 0.04045 and ((c + 0.055) / 1.055)^2.4 above, then
// L = 0.2126 R + 0.7152 G + 0.0722 B; the ratio is (L1 + 0.05) / (L2 + 0.05)
// with L1 the lighter. A ratio passes a level only when it reaches it, so
// the ratio is shown cut (not rounded) to two decimals: 4.499 shows 4.49.
#include "Arguments.h"
#include "ColourTools.h"
#include "Commands.h"
#include "PreciseForms.h"
#include "hostapp/colour/colour_engine.h"
#include "palette/PaletteContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace brindel {

namespace {

constexpr const char* kName = "contrast";

constexpr OptionSpec kOptions[] = {
    {"--json", false},
    {"--cmyk-profile", true},
    {"--help", false, "-h"},
};

constexpr const char* kHelp = R"(Usage: brindel contrast COLOUR COLOUR [--json]

How far apart two colours are (the first as text, the second as its
background; the measures are symmetric):
  HVC contrast   the picker's measure in its HVC model, the scale of the
                 palette builder's contrast (0..86; black on white is 86)
  WCAG 2 ratio   the contrast ratio of text, 1:1 to 21:1, cut to two decimals,
                 with the verdicts for normal text (AA 4.5, AAA 7) and large
                 text (AA 3, AAA 4.5)
  delta E 2000   the CIEDE2000 difference of the two colours in CIE L*a*b* D50

COLOUR is any form brindel convert reads.

Options:
  --json               one JSON object: first, second (hexadecimal), hvcContrast,
                       wcagRatio, aaText, aaLargeText, aaaText, aaaLargeText,
                       deltaE2000
  --cmyk-profile FILE  the ICC output profile for CMYK colours
  -h, --help           this text

Examples:
  brindel contrast '#767676' '#FFFFFF'
  brindel contrast 'lab(50,2.6772,-79.7751)' 'lab(50,0,-82.7485)' --json

)";

double Linear(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const brhost::Rgb& rgb) {
    return 0.2126 * Linear(rgb.r) + 0.7152 * Linear(rgb.g) + 0.0722 * Linear(rgb.b);
}

// Cut, not rounded: a ratio just below a level must not show as reaching it.
double CutTo2Decimals(double x) { return std::floor(x * 100.0 + 1e-9) / 100.0; }

struct Level {
    const char* name;
    const char* key;
    double needed;
};
constexpr Level kLevels[] = {
    {"AA text", "aaText", 4.5},
    {"AA large text", "aaLargeText", 3.0},
    {"AAA text", "aaaText", 7.0},
    {"AAA large text", "aaaLargeText", 4.5},
};

std::optional<TypedColour> ReadColour(const std::string& text, int* exitCode) {
    std::string error;
    std::optional<TypedColour> colour = ParseTypedColour(text, &error);
    if (!colour) *exitCode = UsageError(kName, "COLOUR " + Quoted(text) + ": " + error);
    return colour;
}

} // namespace

int RunContrast(CommandArguments arguments) {
    int exitCode = kExitOk;
    const auto args = ParseCommand(kName, arguments, kOptions, kHelp, 2, &exitCode);
    if (!args) return exitCode;
    if (args->Positional().size() != 2)
        return UsageError(kName, "give two COLOURs, the text's and the background's");
    const auto first = ReadColour(args->Positional()[0], &exitCode);
    if (!first) return exitCode;
    const auto second = ReadColour(args->Positional()[1], &exitCode);
    if (!second) return exitCode;

    std::string error;
    const auto tools =
        ColourTools::Open(args->Value("--cmyk-profile").value_or(DefaultCmykProfile()), &error);
    if (!tools) return Report(kName, error, kExitUnreadable);
    const PreciseForms forms(&tools->Engine());

    const double hvc = HvcContrast(forms.ModelRecord(*first).AsHvcColor(),
                                   forms.ModelRecord(*second).AsHvcColor());
    const double y1 = RelativeLuminance(forms.Srgb(*first));
    const double y2 = RelativeLuminance(forms.Srgb(*second));
    const double ratio = CutTo2Decimals((std::max(y1, y2) + 0.05) / (std::min(y1, y2) + 0.05));
    const double deltaE = brhost::ColourEngine::deltaE2000(forms.Lab(*first), forms.Lab(*second));
    const std::string hex1 = HexOf(forms.Rgb8(*first)), hex2 = HexOf(forms.Rgb8(*second));

    char line[160];
    std::string out;
    if (args->Has("--json")) {
        std::snprintf(line, sizeof line,
                      "{\"first\":\"%s\",\"second\":\"%s\",\"hvcContrast\":%.2f,\"wcagRatio\":%.2f",
                      hex1.c_str(), hex2.c_str(), hvc, ratio);
        out = line;
        for (const Level& level : kLevels)
            out +=
                std::string(",\"") + level.key + "\":" + (ratio >= level.needed ? "true" : "false");
        std::snprintf(line, sizeof line, ",\"deltaE2000\":%.2f}\n", deltaE);
        out += line;
    } else {
        std::snprintf(line, sizeof line, "%s on %s\nHVC contrast   %.2f\nWCAG 2 ratio   %.2f:1\n",
                      hex1.c_str(), hex2.c_str(), hvc, ratio);
        out = line;
        for (const Level& level : kLevels) {
            std::snprintf(line, sizeof line, "  %-15s %s (%g:1 needed)\n", level.name,
                          ratio >= level.needed ? "pass" : "fail", level.needed);
            out += line;
        }
        std::snprintf(line, sizeof line, "delta E 2000   %.2f\n", deltaE);
        out += line;
    }
    std::fputs(out.c_str(), stdout);
    return std::fflush(stdout) == 0 ? kExitOk
                                    : Report(kName, "cannot write to standard output", kExitFailed);
}

} // namespace brindel
