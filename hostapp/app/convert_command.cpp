// brindel-host convert: one request to the colour services, as the plug-in
// makes it, printed with the gamut bytes the host answers.
#include "hostapp/app/colour_arguments.h"
#include "hostapp/app/commands.h"
#include "hostapp/colour/colour_engine.h"

#include <QCommandLineParser>

#include <cstdio>

namespace brhost::app {

namespace {

// Qt names the program by argv[0]; the usage line names the command instead.
QByteArray helpText(const QCommandLineParser& parser) {
    // Only the text before the first newline, Qt's usage line, is replaced. The newline and the
    // option and argument lists after it are kept.
    QString text = parser.helpText();
    const qsizetype firstLineEnd = text.indexOf('\n');
    text.replace(0, firstLineEnd,
                 "Usage: brindel-host convert --from <space> --to <space> [options] components");
    return text.toLocal8Bit();
}

int usageError(const QCommandLineParser& parser, const std::string& message) {
    // The message comes first, then a blank line, then the whole help text, all on stderr.
    std::fprintf(stderr, "brindel-host convert: %s\n\n%s", message.c_str(),
                 helpText(parser).constData());
    return kExitUsage;
}

// A missing option and an unknown space name both leave their reason in *error. The caller tests
// only the returned optional, and *error is overwritten on each failure.
std::optional<int16_t> spaceOption(const QCommandLineParser& parser, const QString& option,
                                   std::string* error) {
    if (!parser.isSet(option)) {
        *error = "--" + option.toStdString() + " is missing";
        return std::nullopt;
    }
    const std::string value = parser.value(option).toStdString();
    const std::optional<int16_t> space = parseSpace(value);
    if (!space) *error = "unknown colour space \"" + value + "\" (rgb, hsb, cmyk or lab)";
    return space;
}

} // namespace

int runConvert(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Converts one colour between RGB (sRGB), HSB, CMYK (through the ICC profile) and Lab "
        "(D50)\n"
        "at the plug-in's 8-bit scales and prints the result with the CMYK gamut bytes.\n"
        "Example: brindel-host convert --from rgb --to lab 255,0,0");
    parser.addHelpOption();
    parser.addOption({"from", "Source space: rgb, hsb, cmyk or lab.", "space"});
    parser.addOption({"to", "Result space: rgb, hsb, cmyk or lab.", "space"});
    // Because the option has a default, value("cmyk-profile") below gives the default profile when
    // the option is not given.
    parser.addOption({"cmyk-profile",
                      "The CMYK output profile (default: Ghostscript's default_cmyk.icc).", "path",
                      QString::fromUtf8(kDefaultCmykProfile)});
    parser.addPositionalArgument(
        "components", "c0,c1,c2 (c0,c1,c2,c3 for CMYK): RGB 0..255; HSB hue 0..359, S, B "
                      "0..255; CMYK 0..255, 255 = no ink; Lab L 0..255, a and b + 128.");
    // A parse failure, such as an unknown option or an option without its value, is reported with
    // the help text.
    if (!parser.parse(arguments)) return usageError(parser, parser.errorText().toStdString());
    // Help is checked after parsing and goes to stdout with a success exit, unlike usage errors.
    if (parser.isSet("help")) {
        std::fputs(helpText(parser).constData(), stdout);
        return kExitOk;
    }

    std::string error;
    // --from is checked before --to, so only the first missing or unknown space is reported.
    const std::optional<int16_t> from = spaceOption(parser, "from", &error);
    if (!from) return usageError(parser, error);
    const std::optional<int16_t> to = spaceOption(parser, "to", &error);
    if (!to) return usageError(parser, error);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) return usageError(parser, "give exactly one colour, e.g. 255,0,0");
    // Components are parsed in the source space, so "255,0,0" with --from cmyk fails because CMYK
    // wants four.
    const auto components = parseComponents(positional.first().toStdString(), *from, &error);
    if (!components) return usageError(parser, error);

    // The profile is opened only after every argument has passed its checks.
    const auto engine = ColourEngine::open(parser.value("cmyk-profile").toStdString(), &error);
    if (!engine) {
        std::fprintf(stderr, "brindel-host convert: %s\n", error.c_str());
        return kExitFailed;
    }

    BrColourServicesInfo info{};
    info.size = sizeof info;
    info.selector = BR_COLOUR_SERVICES_CONVERT;
    info.sourceSpace = *from;
    info.resultSpace = *to;
    // For three-component spaces the fourth value copied is 0, because parseComponents zero-fills
    // its array.
    for (std::size_t i = 0; i < 4; ++i) info.components[i] = (*components)[i];
    // The conversion writes its result back into info: the components and the gamut fields printed
    // below.
    const BrErr result = engine->convert(&info);
    if (result != BR_NO_ERR) {
        std::fprintf(stderr, "brindel-host convert: the colour services refused (error %d)\n",
                     static_cast<int>(result));
        return kExitFailed;
    }
    // CMYK prints four components and every other space three, as in "lab 138,209,198".
    const int componentCount = *to == BR_SPACE_CMYK ? 4 : 3;
    std::printf("%s", spaceName(*to));
    for (int i = 0; i < componentCount; ++i)
        std::printf("%c%d", i == 0 ? ' ' : ',', info.components[i]);
    std::printf("\ngamut-valid %d in-gamut %d\n", info.gamutValid, info.inGamut);
    return kExitOk;
}

} // namespace brhost::app
