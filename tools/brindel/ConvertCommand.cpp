// brindel convert: one colour, or one a line from standard input, in the
// notations the picker shows.
#include "Arguments.h"
#include "BatchConvert.h"
#include "ColourForms.h"
#include "ColourText.h"
#include "ColourTools.h"
#include "Commands.h"

#include "munsell/MunsellText.h"

#include <cstdint>
#include <cstdio>

namespace brindel {

namespace {

constexpr const char* kName = "convert";

constexpr OptionSpec kOptions[] = {
    {"--to", true},           {"--json", false},       {"--batch", false},
    {"--cmyk-profile", true}, {"--help", false, "-h"},
};

constexpr const char* kHelp = R"(Usage: brindel convert COLOUR [--to SPACE] [--json]
       brindel convert --batch [--to SPACE] [--json] < colours.txt

Converts a colour into the picker's other notations, with the numbers its
fields show: RGB through the same LittleCMS colour services, HVC and the
picker's Munsell fields through the same model; and into Munsell notation
computed from the renotation data (not the picker's model).

COLOUR, in any of these forms (names in any case, units optional):
  #RRGGBB or RRGGBB    sRGB in hexadecimal
  rgb(R,G,B)           0..255 each
  hsb(H,S%,B%)         hue 0..360 degrees, saturation and brightness 0..100 %
  lab(L,a,b)           L 0..100, a and b -128..127 (CIE L*a*b*, D50)
  cmyk(C%,M%,Y%,K%)    ink 0..100 % each, through the CMYK profile
  hvc(H°,V%,C%)        the picker's HVC model: hue 0..360, value and chroma 0..100 %
  "5YR 5.2/10.4"       Munsell notation from the renotation data: hue step 0..10
                       and family (R YR Y GY G BG B PB P RP), value 0..10, chroma
                       up to the MacAdam limit; neutrals such as "N 5.25/"
  "YR  5.00 5.2/10.4"  the picker's Munsell fields (family first): its HVC model,
                       value 0..10.75, chroma 0..22

Options:
  --to SPACE           rgb, hex, hsb, lab, cmyk (with the gamut verdict), hvc,
                       hvc-munsell (the picker's Munsell fields), munsell (from
                       the renotation data), or all (the default: one line each)
  --json               one JSON object with every notation and the CMYK verdict;
                       "munsellExtrapolated" is true where the data's chroma lines
                       were continued to reach the colour, and a Munsell COLOUR
                       adds "input" with the same for it
  --batch              read one COLOUR a line from standard input and write one
                       line for each (with --to all the notations are separated by
                       tabs; with --json one object a line); an empty line gives an
                       empty line; the first bad line stops with exit code 3
  --cmyk-profile FILE  the ICC output profile for CMYK (default: Ghostscript's
                       default_cmyk.icc, as the picker's host)
  -h, --help           this text

An HVC colour outside the model is converted, as the picker's range warning
offers, at the largest chroma the model holds for its hue and value; a note
on standard error says so. A Munsell notation outside sRGB is converted the
same way, at the largest chroma sRGB holds at its hue and value, with a note;
one beyond the MacAdam limit (no real colour) is refused.

Examples:
  brindel convert '#FF8000'
  brindel convert '#A0522D' --to munsell              # 2.255YR 4.3/8.094
  brindel convert '5YR 5.2/10.4' --to hex
  brindel convert 'cmyk(0%,100%,100%,0%)' --json
  printf '#FF0000\n#00FF00\n' | brindel convert --batch --to munsell

)";

void PrintColour(const ColorRecord& colour, const std::vector<Notation>& notations) {
    for (Notation notation : notations) {
        std::string line = FormatColour(colour, notation);
        if (notation == Notation::Cmyk)
            line += std::string("  ") + GamutVerdict(CmykGamutOf(colour));
        std::printf("%s\n", line.c_str());
    }
}

} // namespace

int RunConvert(CommandArguments arguments) {
    int exitCode = kExitOk;
    const auto args = ParseCommand(kName, arguments, kOptions, kHelp, SIZE_MAX, &exitCode);
    if (!args) return exitCode;
    std::string error;
    const std::string to = args->Value("--to").value_or("all");
    const auto notations = ParseNotations(to);
    if (!notations)
        return UsageError(kName, "unknown SPACE " + Quoted(to) +
                                     " for --to (rgb, hex, hsb, lab, cmyk, hvc, "
                                     "munsell or all)");
    const bool batch = args->Has("--batch");
    const auto& positional = args->Positional();
    if (batch && !positional.empty())
        return UsageError(kName, "--batch reads the colours from standard input; "
                                 "give no COLOUR");
    if (!batch && positional.size() != 1)
        return UsageError(kName, positional.empty()
                                     ? "give one COLOUR"
                                     : "give one COLOUR, not " + std::to_string(positional.size()));
    std::optional<ColorRecord> colour;
    MunsellReading reading;
    if (!batch) {
        colour = ParseColour(positional[0], &error, &reading);
        if (!colour) return UsageError(kName, "COLOUR " + Quoted(positional[0]) + ": " + error);
    }

    const auto tools =
        ColourTools::Open(args->Value("--cmyk-profile").value_or(DefaultCmykProfile()), &error,
                          NeedsFor(colour ? std::optional<int32_t>(colour->Space()) : std::nullopt,
                                   *notations, args->Has("--json")));
    if (!tools) return Report(kName, error, kExitFailed);

    if (batch) return ConvertBatch(stdin, stdout, *notations, args->Has("--json"));

    const ModelFit fit = FitToModel(*colour);
    if (!fit.inModel) {
        if (!fit.nearest)
            return Report(kName,
                          FormatColour(*colour, Notation::Hvc) +
                              " lies outside the HVC model, which holds "
                              "no colour at that hue and value",
                          kExitFailed);
        std::fprintf(
            stderr,
            "brindel convert: %s lies outside the HVC model; converted at the largest chroma it "
            "holds there, %s\n",
            Quoted(positional[0]).c_str(), FormatColour(*fit.nearest, Notation::Hvc).c_str());
        colour = fit.nearest;
    }
    if (reading.read && !reading.inSrgb)
        std::fprintf(stderr,
                     "brindel convert: %s lies outside sRGB; converted at the largest chroma it "
                     "holds there, %s\n",
                     Quoted(positional[0]).c_str(),
                     munsell::NotationText(reading.converted).c_str());
    if (args->Has("--json")) {
        std::string json = ColourJson(*colour);
        if (!fit.inModel) json.insert(json.size() - 1, ",\"inModel\":false");
        if (reading.read)
            json.insert(json.size() - 1,
                        ",\"input\":{\"munsell\":\"" + munsell::NotationText(reading.colour) +
                            "\",\"extrapolated\":" + (reading.extrapolated ? "true" : "false") +
                            ",\"inSrgb\":" + (reading.inSrgb ? "true" : "false") + "}");
        std::printf("%s\n", json.c_str());
    } else {
        PrintColour(*colour, *notations);
    }
    return std::fflush(stdout) == 0 ? kExitOk
                                    : Report(kName, "cannot write to standard output", kExitFailed);
}

} // namespace brindel
