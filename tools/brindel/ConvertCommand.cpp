// brindel convert: one colour, or one a line from standard input, in the
// notations the picker shows.
#include "Arguments.h"
#include "BatchConvert.h"
#include "ColourForms.h"
#include "ColourText.h"
#include "ColourTools.h"
#include "Commands.h"
#include "PreciseForms.h"

#include <cstdint>
#include <cstdio>

namespace brindel {

namespace {

constexpr const char* kName = "convert";

constexpr OptionSpec kOptions[] = {
    {"--to", true},      {"--json", false},        {"--batch", false},      {"--precision", true},
    {"--picker", false}, {"--cmyk-profile", true}, {"--help", false, "-h"},
};

constexpr const char* kHelp =
    R"(Usage: brindel convert COLOUR [--to SPACE] [--json] [--precision N | --picker]
       brindel convert --batch [--to SPACE] [--json] < colours.txt

Converts a colour into the picker's other notations: RGB, HSB, Lab and CMYK
through the same LittleCMS colour services, HVC and Munsell notation through
the same model. The numbers keep their decimals: the notation COLOUR was
typed in shows it as typed, the others have as many decimals as reading the
line back needs to give the same 8-bit colour (CMYK: the colour of the ink
printed). Every line printed is itself a COLOUR.

COLOUR, in any of these forms (names in any case, units optional):
  #RRGGBB or RRGGBB    sRGB in hexadecimal (also #RGB)
  rgb(R,G,B)           0..255 each, or percentages of 255 as in CSS: rgb(100%,50%,0%)
  hsb(H,S%,B%)         hue 0..360 degrees, saturation and brightness 0..100 %
  lab(L,a,b)           L 0..100, a and b -128..127 (CIE L*a*b*, D50)
  cmyk(C%,M%,Y%,K%)    ink 0..100 % each, through the CMYK profile; the gamut
                       verdict convert prints after it may follow
  hvc(H°,V%,C%)        the picker's HVC model: hue 0..360, value and chroma 0..100 %
  "5YR 5.2/10.4"       Munsell notation: hue step 0..10 and family (R YR Y GY G BG
                       B PB P RP), value 0..10.75, chroma 0..22; also the picker's
                       own form "YR  5.00 5.2/10.4", and neutrals such as "N 5/"

Options:
  --to SPACE           rgb, hex, hsb, lab, cmyk (with the gamut verdict), hvc,
                       munsell, or all (the default: one line each)
  --json               one JSON object with every notation and the CMYK verdict
  --precision N        print N decimals (0..10) instead of as many as needed
  --picker             print the numbers the picker's fields show: whole units
                       of its 8-bit components
  --batch              read one COLOUR a line from standard input and write one
                       line for each (with --to all the notations are separated by
                       tabs; with --json one object a line); an empty line gives an
                       empty line; a byte-order mark and CR line ends are read; the
                       first bad line stops with exit code 3
  --cmyk-profile FILE  the ICC output profile for CMYK (default: Ghostscript's
                       default_cmyk.icc, as the picker's host)
  -h, --help           this text

An HVC colour outside the model is converted, as the picker's range warning
offers, at the largest chroma the model holds for its hue and value; a note
on standard error says so.

Examples:
  brindel convert '#FF8000'
  brindel convert 'rgb(200,100,50)' --to munsell  # 6.11YR 5.56/12.25
  brindel convert '#06CCE6' --to lab  # lab(74.9,-36.3,-25.5)
  brindel convert 'lab(74.9,-36.3,-25.5)' --to hex  # #06CCE6
  brindel convert '#06CCE6' --to lab --picker  # lab(75,-36,-25)
  brindel convert '5YR 5.2/10.4' --to hex
  brindel convert 'cmyk(0%,100%,100%,0%)' --json
  printf '#FF0000\n#00FF00\n' | brindel convert --batch --to munsell

)";

// --precision N: 0..kMostDecimals decimals, or kAsNeeded without it.
std::optional<int> ReadPrecision(const Arguments& args, std::string* error) {
    const auto text = args.Value("--precision");
    if (!text) return kAsNeeded;
    const std::optional<double> n = ParseNumber(*text);
    if (!n || *n != static_cast<int>(*n) || *n < 0 || *n > kMostDecimals) {
        *error = "--precision " + Quoted(*text) + " is not a whole number in 0.." +
                 std::to_string(kMostDecimals);
        return std::nullopt;
    }
    return static_cast<int>(*n);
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
    const std::optional<int> decimals = ReadPrecision(*args, &error);
    if (!decimals) return UsageError(kName, error);
    if (args->Has("--picker") && args->Has("--precision"))
        return UsageError(kName, "--picker shows the picker's whole units; give no --precision");
    const bool batch = args->Has("--batch");
    const auto& positional = args->Positional();
    if (batch && !positional.empty())
        return UsageError(kName, "--batch reads the colours from standard input; "
                                 "give no COLOUR");
    if (!batch && positional.size() != 1)
        return UsageError(kName, positional.empty()
                                     ? "give one COLOUR"
                                     : "give one COLOUR, not " + std::to_string(positional.size()));
    std::optional<TypedColour> colour;
    if (!batch) {
        colour = ParseTypedColour(positional[0], &error);
        if (!colour) return UsageError(kName, "COLOUR " + Quoted(positional[0]) + ": " + error);
    }

    const auto tools =
        ColourTools::Open(args->Value("--cmyk-profile").value_or(DefaultCmykProfile()), &error);
    if (!tools) return Report(kName, error, kExitUnreadable);

    const PreciseForms precise(tools->Engine(), *decimals);
    ConvertForms forms{*notations, args->Has("--json"), args->Has("--picker") ? nullptr : &precise};
    if (batch) return ConvertBatch(stdin, stdout, forms);

    const ModelFit fit = FitToModel(colour->record);
    if (!fit.inModel) {
        if (!fit.nearest)
            return Report(kName,
                          FormatColour(colour->record, Notation::Hvc) +
                              " lies outside the HVC model, which holds "
                              "no colour at that hue and value",
                          kExitFailed);
        std::fprintf(
            stderr,
            "brindel convert: %s lies outside the HVC model; converted at the largest chroma it "
            "holds there, %s\n",
            Quoted(positional[0]).c_str(), FormatColour(*fit.nearest, Notation::Hvc).c_str());
        colour->record = *fit.nearest;
    }
    std::string text = ConvertedText(*colour, forms, "\n", true);
    if (forms.json && !fit.inModel) text.insert(text.size() - 1, ",\"inModel\":false");
    std::printf("%s\n", text.c_str());
    return std::fflush(stdout) == 0 ? kExitOk
                                    : Report(kName, "cannot write to standard output", kExitFailed);
}

} // namespace brindel
