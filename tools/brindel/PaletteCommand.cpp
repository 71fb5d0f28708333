// brindel palette: the picker's palette builder from the command line.
#include "Arguments.h"
#include "ColourTools.h"
#include "Commands.h"
#include "ExportFormats.h"
#include "OutputFile.h"
#include "PaletteRequest.h"

#include <cstdio>

namespace brindel {

namespace {

constexpr const char* kName = "palette";

// The second field is true for options followed by a value (--web-only and --help stand alone);
// the third is a short form, used for -o and -h.
constexpr OptionSpec kOptions[] = {
    {"--mode", true},      {"--contrast", true},     {"--proportion", true},  {"--accuracy", true},
    {"--depth", true},     {"--order", true},        {"--base", true},        {"--second", true},
    {"--web-only", false}, {"--output", true, "-o"}, {"--format", true},      {"--name", true},
    {"--columns", true},   {"--cmyk-profile", true}, {"--help", false, "-h"},
};

// The ranges quoted here (0..86, 1.0..5.0, 0.5..5.0, 0..100, 1..16) are the ones
// ReadPaletteRequest and the --columns check below enforce, so they change together.
constexpr const char* kHelp = R"(Usage: brindel palette --base COLOUR [settings] [-o FILE]

Builds a palette as the picker's "Create Palette" does with the same
settings: a walk over a lattice of the HVC model that keeps the colours at
the chosen perceptual contrast from the base colour (Range), at contrasts 5,
10, 20 and 40 (Auto-Range), or at a chosen ratio of the contrasts to two base
colours (Proportional). Without -o the colours are printed one a line as
"#RRGGBB  Munsell notation".

Settings (the palette panel's, with its defaults):
  --base COLOUR        the colour after "From:" (the first after "Between:");
                       any form brindel convert reads, e.g. '#A0522D' or '5YR 5/10'
  --second COLOUR      the second colour after "Between:" (Proportional only)
  --mode MODE          range (default), auto (Auto-Range) or proportional
  --contrast N         Range: the contrast to the base, 0..86 (default 20)
  --proportion X       Proportional: 1.0..5.0, also as 1:X (default 1.0)
  --accuracy X         Range and Proportional: the tolerance, 0.5..5.0 (default 0.5)
  --depth N            lattice fineness, 0..100 % (default 100)
  --order ORDER        sort order: HVC (default), HCV, CHV, CVH, VCH or VHC
  --web-only           Only Web Colors, accepted as the window's check box: it
                       snaps what the window shows, never the palette it
                       builds, so the colours are the same without it

Output:
  -o, --output FILE    write FILE in the format of its extension: .aco (version 1
                       as the picker saves, then version 2 with names), .gpl
                       (GIMP, Inkscape, Krita, Scribus), .ase (swatch exchange),
                       .css (custom properties), .json, .png (a swatch sheet with
                       Munsell labels); - for standard output (see --format).
                       Written through a temporary file: a failure leaves nothing.
  --format FORMAT      lines, aco, gpl, ase, css, json or png: the format for
                       standard output, or instead of FILE's extension
  --name NAME          the palette's name in the file (default: its settings)
  --columns N          columns of .gpl and of the .png sheet, 1..16 (default 16)
  --cmyk-profile FILE  the ICC output profile for CMYK base colours
  -h, --help           this text

Examples:
  brindel palette --base '#A0522D'
  brindel palette --base '5YR 5/10' --contrast 10 --depth 50 -o warm.gpl
  brindel palette --mode auto --base 'lab(50,20,-30)' --order VHC -o auto.ase
  brindel palette --mode proportional --base '#204080' --second '#E0C040' \
                  --proportion 1:2 --accuracy 1 -o between.aco
  brindel palette --base '#336699' --depth 20 -o sheet.png

)";

} // namespace

// The steps run in a fixed order: parse, read the request, choose the format, check --columns,
// open the tools, build, encode, write. Each failure returns at once, so nothing is written unless
// every earlier step succeeded.
int RunPalette(CommandArguments arguments) {
    int exitCode = kExitOk;
    // When ParseCommand yields nothing, exitCode holds the code it set, and that code is returned
    // unchanged.
    const auto args = ParseCommand(kName, arguments, kOptions, kHelp, 0, &exitCode);
    if (!args) return exitCode;
    std::string error;
    const std::optional<PaletteRequest> request = ReadPaletteRequest(*args, &error);
    if (!request) return UsageError(kName, error);

    // Without -o the target is "-", which WriteOutput takes as standard output.
    const std::string target = args->Value("--output").value_or("-");
    // Lines is kept only for standard output without --format. A file target takes the format of
    // its extension, and --format overrides both. For example, -o warm.GPL gives Gpl, -o warm.txt
    // is a usage error, and -o warm.txt --format gpl writes GPL text to warm.txt.
    std::optional<ExportFormat> format = ExportFormat::Lines;
    if (const auto name = args->Value("--format")) {
        format = FormatOfName(*name);
        if (!format)
            return UsageError(kName, "--format " + Quoted(*name) +
                                         " is none of lines, aco, gpl, ase, css, json, png");
    } else if (target != "-") {
        format = FormatOfPath(target);
        if (!format)
            return UsageError(kName,
                              "cannot tell the format of " + Quoted(target) +
                                  ": use .aco, .gpl, .ase, .css, .json or .png, or --format");
    }
    int32_t columns = 16;
    if (const auto text = args->Value("--columns")) {
        const std::optional<double> n = ParseNumber(*text);
        // The range is tested before the cast, so the cast only sees values in 1..16. The
        // comparison with the cast then rejects fractions such as 2.5, which casts to 2.
        if (!n || *n < 1 || *n > 16 || *n != static_cast<int32_t>(*n))
            return UsageError(kName,
                              "--columns " + Quoted(*text) + " is not a whole number in 1..16");
        columns = static_cast<int32_t>(*n);
    }

    // The tools are opened only after every option has been checked, so a usage error never
    // depends on the profile file. Without --cmyk-profile, DefaultCmykProfile() gives the path.
    const auto tools =
        ColourTools::Open(args->Value("--cmyk-profile").value_or(DefaultCmykProfile()), &error);
    if (!tools) return Report(kName, error, kExitUnreadable);
    // WhyPaletteIsEmpty uses the same request and HVC handle, so its diagnosis walks the same
    // lattice that produced the empty result.
    const std::vector<HvcColor> palette = BuildPalette(*request, tools->HvcHandle());
    // An empty file or no lines at all would look like success.
    if (palette.empty())
        return Report(kName, WhyPaletteIsEmpty(*request, tools->HvcHandle()), kExitFailed);
    // Without --name the list is named after its settings, e.g. "Brindel Range 20 from 5YR
    // 5.40/8.63".
    SwatchList list = SwatchesOfPalette(
        args->Value("--name").value_or("Brindel " + PaletteTitle(*request)), palette);
    // Set after SwatchesOfPalette, so the checked --columns value (16 when absent) replaces
    // whatever the list was given there.
    list.columns = columns;
    std::string bytes;
    // Encoding completes before the target is touched, so a failing PNG render leaves any existing
    // output as it was.
    if (!EncodeSwatches(list, *format, &bytes, &error)) return Report(kName, error, kExitFailed);
    if (!WriteOutput(target, bytes, &error)) return Report(kName, error, kExitFailed);
    return kExitOk;
}

} // namespace brindel
