// brindel convert: one colour, or one a line from standard input, in the
// notations the picker shows.
#include "Arguments.h"
#include "BatchConvert.h"
#include "ColourForms.h"
#include "ColourText.h"
#include "ColourTools.h"
#include "Commands.h"
#include "PreciseForms.h"

#include "munsell/MunsellText.h"

#include <cstdint>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace brindel {

namespace {

// Every error message from this command starts with this name.
constexpr const char* kName = "convert";

// Options that take a value are marked true; "--help" also answers to "-h".
constexpr OptionSpec kOptions[] = {
    {"--to", true},      {"--json", false},        {"--batch", false},      {"--precision", true},
    {"--picker", false}, {"--cmyk-profile", true}, {"--help", false, "-h"},
};

// ParseCommand prints this text followed by the exit-code paragraph.
constexpr const char* kHelp =
    R"(Usage: brindel convert COLOUR... [--to SPACE] [--json] [--precision N | --picker]
       brindel convert [--batch] [--to SPACE] [--json] < colours.txt

Converts colours into the picker's notations (and the CSS forms): RGB, HSB,
Lab and CMYK through the same LittleCMS colour services, HVC and the
picker's Munsell fields through the same model; and into Munsell notation
computed from the renotation data (not the picker's model). Several COLOURs
give one block each; without COLOUR the colours are read one a line from
standard input (as --batch) unless it is a terminal. The numbers keep their
decimals: the notation COLOUR was typed in shows it as typed, the others
have as many decimals as reading the line back needs to give the same 8-bit
colour (CMYK: the colour of the ink printed). Every line printed is a COLOUR.

COLOUR, in any of these forms (names in any case, units optional; the CSS
forms also as CSS writes them, blank-separated with "/ ALPHA"):
  #RRGGBB or RRGGBB    sRGB in hexadecimal; also #RGB, and #RGBA, #RRGGBBAA
                       with alpha
  NAME                 a CSS named colour: sienna, SteelBlue, rebeccapurple...
  rgb(R,G,B)           0..255 each, or percentages of 255 as in CSS:
                       rgb(100%,50%,0%); rgba(R,G,B,A) and rgb(R G B / A) with
                       alpha 0..1 or 0..100%
  hsb(H,S%,B%)         hue 0..360 degrees, saturation and brightness 0..100 %
  hsl(H,S%,L%)         CSS: hue, saturation and lightness (also hsla())
  hwb(H,W%,B%)         CSS: hue, whiteness and blackness
  lab(L,a,b)           L 0..100, a and b -128..127 (CIE L*a*b*, D50, as CSS's)
  lch(L,C,H)           CIE LCh D50 (CSS): L 0..100, chroma 0..230, hue degrees
  oklab(L,a,b)         CSS Oklab: L 0..1 (or %), a and b -0.5..0.5
  oklch(L,C,H)         CSS Oklch: L 0..1 (or %), chroma 0..0.5, hue in degrees
  cmyk(C%,M%,Y%,K%)    ink 0..100 % each, through the CMYK profile; the gamut
                       verdict convert prints after it may follow
  hvc(H°,V%,C%)        the picker's HVC model: hue 0..360, value and chroma 0..100 %
  "5YR 5.2/10.4"       Munsell notation from the renotation data: hue step
                       0..10 and family (R YR Y GY G BG B PB P RP), value
                       0..10, chroma up to the MacAdam limit; neutrals such
                       as "N 5.25/"
  "YR  5.00 5.2/10.4"  the picker's Munsell fields (family first): its HVC
                       model, value 0..10.75, chroma 0..22

Options:
  --to SPACE           rgb, hex, hsb, lab, cmyk (with the gamut verdict), hvc,
                       hvc-munsell (the picker's Munsell fields), munsell (from
                       the renotation data), or all (the default: those eight,
                       a line each); also hsl, lch, oklch, and name (the nearest
                       CSS named colour with its delta E 2000). An alpha shows
                       in hex (#RRGGBBAA), rgba(), hsla(), and after "/" in
                       lab(), lch() and oklch()
  --json               one JSON object with every notation, the CMYK verdict and
                       the alpha; "munsellExtrapolated" is true where the data's
                       chroma lines were continued to reach the colour, and a
                       Munsell COLOUR adds "input" with the same for it
  --precision N        print N decimals (0..10) instead of as many as needed
  --picker             print the numbers the picker's fields show: whole units
                       of its 8-bit components
  --batch              read one COLOUR a line from standard input and write one
                       line for each (with --to all the notations are separated by
                       tabs; with --json one object a line); an empty line gives an
                       empty line; a byte-order mark and CR line ends are read; the
                       first bad line stops with exit code 3; the lines are
                       converted on every processor and written in their order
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
  brindel convert '#A0522D' --to munsell  # 2.255YR 4.3/8.094
  brindel convert '#06CCE6' --to lab  # lab(74.9,-36.3,-25.5)
  brindel convert 'lab(74.9,-36.3,-25.5)' --to hex  # #06CCE6
  brindel convert '#06CCE6' --to lab --picker  # lab(75,-36,-25)
  brindel convert '5YR 5.2/10.4' --to hex
  brindel convert 'oklch(0.628 0.2577 29.23)' --to hex  # #FF0000
  brindel convert '#A0522D80' --to rgb  # rgba(160,82,45,0.5)
  brindel convert sienna --to name  # sienna  (delta E 2000 0.00)
  brindel convert red lime blue --to lch
  brindel convert 'cmyk(0%,100%,100%,0%)' --json
  printf '#FF0000\n#00FF00\n' | brindel convert --batch --to munsell

)";

// --precision N: 0..kMostDecimals decimals, or kAsNeeded without it.
std::optional<int> ReadPrecision(const Arguments& args, std::string* error) {
    const auto text = args.Value("--precision");
    if (!text) return kAsNeeded;
    const std::optional<double> n = ParseNumber(*text);
    // The number must equal its whole part and lie in range: "3" and "3.0" give 3, while "2.5",
    // "-1" or a value above kMostDecimals are refused as usage errors.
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
    // SIZE_MAX lifts ParseCommand's limit on positional arguments, so any number of COLOURs may
    // follow.
    const auto args = ParseCommand(kName, arguments, kOptions, kHelp, SIZE_MAX, &exitCode);
    if (!args) return exitCode;
    std::string error;
    // With no --to, every default notation is printed.
    const std::string to = args->Value("--to").value_or("all");
    // Nothing here means the word names no notation; the message lists the accepted ones.
    const auto notations = ParseNotations(to);
    if (!notations)
        return UsageError(kName, "unknown SPACE " + Quoted(to) +
                                     " for --to (rgb, hex, hsb, lab, cmyk, hvc, hvc-munsell, "
                                     "munsell, hsl, lch, oklch, name or all)");
    // Read before the --picker check, so a malformed --precision is reported on its own terms even
    // alongside --picker.
    const std::optional<int> decimals = ReadPrecision(*args, &error);
    if (!decimals) return UsageError(kName, error);
    // The two ask for different rounding, so giving both is a usage error.
    if (args->Has("--picker") && args->Has("--precision"))
        return UsageError(kName, "--picker shows the picker's whole units; give no --precision");
    const auto& positional = args->Positional();
    if (args->Has("--batch") && !positional.empty())
        return UsageError(kName, "--batch reads the colours from standard input; "
                                 "give no COLOUR");
    // No COLOUR: the colours come one a line from standard input, unless
    // that is a terminal (nobody would know it waits for them).
    const bool batch = args->Has("--batch") || positional.empty();
    // Only an implied batch checks for a terminal; an explicit --batch reads standard input even
    // when it is typed into.
    if (batch && !args->Has("--batch") && ::isatty(STDIN_FILENO))
        return UsageError(kName, "give a COLOUR, or pipe colours in one a line");
    // colours and readings run in parallel: entry i of each belongs to positional argument i,
    // which the later notes quote.
    std::vector<TypedColour> colours;
    std::vector<MunsellReading> readings;
    // Only what the colours and notations asked for is opened (start-up time).
    ColourNeeds needs{false, false};
    for (const std::string& text : positional) {
        MunsellReading reading;
        // All COLOURs are parsed before anything is opened, so a bad one fails fast without paying
        // for the profile or the model.
        const std::optional<TypedColour> colour = ParseTypedColour(text, &error, &reading);
        if (!colour) return UsageError(kName, "COLOUR " + Quoted(text) + ": " + error);
        colours.push_back(*colour);
        readings.push_back(reading);
        const ColourNeeds more = NeedsFor(colour->record.Space(), *notations, args->Has("--json"));
        // Combined by or: if one colour needs the engine, it is opened for all of them.
        needs = {needs.engine || more.engine, needs.hvcModel || more.hvcModel};
    }
    // Batch input is still unread, so the needs are asked for without a space. positional is empty
    // whenever batch is set, so replacing needs loses nothing.
    if (batch) needs = NeedsFor(std::nullopt, *notations, args->Has("--json"));

    // If the profile cannot be read or the model fails to build, the command ends with the
    // unreadable-input exit code before any output.
    const auto tools = ColourTools::Open(
        args->Value("--cmyk-profile").value_or(DefaultCmykProfile()), &error, needs);
    if (!tools) return Report(kName, error, kExitUnreadable);

    // EngineIfOpen is null when the needs left the engine out; PreciseForms gets the decimals
    // chosen above.
    const PreciseForms precise(tools->EngineIfOpen(), *decimals);
    const ConvertForms forms{*notations, args->Has("--json"), &precise, args->Has("--picker")};
    // Batch mode hands every line to ConvertBatch and returns its exit code; the loop below
    // handles only COLOURs given as arguments.
    if (batch) return ConvertBatch(stdin, stdout, forms);

    // Several colours: one block each, blocks of several lines apart.
    const bool blocks = !forms.json && forms.notations.size() > 1;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        TypedColour& colour = colours[i];
        // A colour outside the HVC model either has a nearest in-model colour at the largest
        // chroma for its hue and value, or has none, which ends the command with kExitFailed.
        const ModelFit fit = FitToModel(colour.record);
        if (!fit.inModel) {
            if (!fit.nearest)
                return Report(kName,
                              FormatColour(colour.record, Notation::Hvc) +
                                  " lies outside the HVC model, which holds "
                                  "no colour at that hue and value",
                              kExitFailed);
            // The note goes to standard error, so standard output keeps only COLOUR lines.
            std::fprintf(stderr,
                         "brindel convert: %s lies outside the HVC model; converted at the "
                         "largest chroma it holds there, %s\n",
                         Quoted(positional[i]).c_str(),
                         FormatColour(*fit.nearest, Notation::Hvc).c_str());
            // Replaced in place, so the conversion below uses the fitted colour while the note
            // still quotes the argument as typed.
            colour.record = *fit.nearest;
        }
        const MunsellReading& reading = readings[i];
        // Only a Munsell notation sets reading.read; when it lies outside sRGB, reading.converted
        // holds the notation it was brought to, and the note shows that.
        if (reading.read && !reading.inSrgb)
            std::fprintf(stderr,
                         "brindel convert: %s lies outside sRGB; converted at the largest chroma "
                         "it holds there, %s\n",
                         Quoted(positional[i]).c_str(),
                         munsell::NotationText(reading.converted).c_str());
        // With several notations, the text puts one on each line.
        std::string text = ConvertedText(colour, forms, "\n", true);
        // Extra JSON fields are spliced in before the text's last character, the closing brace of
        // the object, so the output stays a single object.
        if (forms.json && !fit.inModel) text.insert(text.size() - 1, ",\"inModel\":false");
        // A Munsell COLOUR adds "input" with the notation as read, whether its chroma lines were
        // extrapolated, and whether it lies in sRGB.
        if (forms.json && reading.read)
            text.insert(text.size() - 1,
                        ",\"input\":{\"munsell\":\"" + munsell::NotationText(reading.colour) +
                            "\",\"extrapolated\":" + (reading.extrapolated ? "true" : "false") +
                            ",\"inSrgb\":" + (reading.inSrgb ? "true" : "false") + "}");
        // Puts one blank line between blocks and none before the first.
        std::printf("%s%s\n", blocks && i > 0 ? "\n" : "", text.c_str());
    }
    // Flushing brings a write error on standard output to light as kExitFailed rather than a
    // silently short output.
    return std::fflush(stdout) == 0 ? kExitOk
                                    : Report(kName, "cannot write to standard output", kExitFailed);
}

} // namespace brindel
