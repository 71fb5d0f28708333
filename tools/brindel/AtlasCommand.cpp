// brindel atlas: the HVC model drawn as a PNG.
#include "Arguments.h"
#include "Commands.h"
#include "OutputFile.h"
#include "PictureModule.h"

#include <cstdio>

namespace brindel {

namespace {

constexpr const char* kName = "atlas";

constexpr OptionSpec kOptions[] = {
    {"--output", true, "-o"}, {"--hue", true}, {"--help", false, "-h"}};

constexpr const char* kHelp = R"(Usage: brindel atlas -o FILE.png [--hue H]

Draws the picker's HVC model: for each of its 40 hue pages the plane of
value (255 at the top) against chroma (0 at the left), one pixel per byte,
as the picker's colour field shows it. Cells outside the model are hatched;
a light line follows each row's chroma limit.

Options:
  -o, --output FILE    the PNG to write (- for standard output)
  --hue H              only the plane of hue byte H (0..255), four times enlarged
  -h, --help           this text

Examples:
  brindel atlas -o atlas.png
  brindel atlas -o red.png --hue 23

)";

} // namespace

int RunAtlas(CommandArguments arguments) {
    int exitCode = kExitOk;
    // When ParseCommand returns nothing, whatever it left in exitCode is returned; that is kExitOk
    // unless ParseCommand changed it.
    const auto args = ParseCommand(kName, arguments, kOptions, kHelp, 0, &exitCode);
    if (!args) return exitCode;
    std::string error;
    const auto target = args->Value("--output");
    // There is no default target, and the missing output is reported before --hue is looked at.
    if (!target) return UsageError(kName, "-o FILE.png is missing");
    // -1 is what RenderAtlas receives when --hue is absent.
    int hue = -1;
    if (const auto text = args->Value("--hue")) {
        const std::optional<double> h = ParseNumber(*text);
        // The range is checked before the cast, and comparing with the cast keeps only whole
        // numbers. "23", "23.0" and "2.3e1" all give 23, while "2.5" and "256" are refused.
        if (!h || *h < 0 || *h > 255 || *h != static_cast<int>(*h))
            return UsageError(kName, "--hue " + Quoted(*text) +
                                         " is not a hue byte, a whole number in 0..255");
        hue = static_cast<int>(*h);
    }
    std::string png;
    // WriteOutput is reached only after a successful render, so a render failure leaves the target
    // untouched by this command.
    if (!RenderAtlas(hue, &png, &error)) return Report(kName, error, kExitFailed);
    if (!WriteOutput(*target, png, &error)) return Report(kName, error, kExitFailed);
    return kExitOk;
}

} // namespace brindel
