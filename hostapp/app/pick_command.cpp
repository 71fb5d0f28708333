// brindel-host pick: hands the colour to the plug-in's picker and prints what
// comes back.
#include "hostapp/app/commands.h"
#include "hostapp/app/dialog_manager.h"
#include "hostapp/app/exit_codes.h"
#include "hostapp/app/pick_result.h"
#include "hostapp/app/plugin_call.h"
#include "hostapp/app/run_automation.h"

#include <cmath>
#include <cstdio>

namespace brhost {
namespace {

// RGB components are 16-bit, so dividing by 257 maps 65535 to 255 and 32896 to 128. Other spaces
// go through the engine's convert at service scale and are clamped to 0..255; a failed conversion
// gives an empty string, which the formatted output later refuses.
std::string hexOf(const HostColour& colour, const ColourEngine& engine) {
    int rgb[3];
    if (colour.space == BR_SPACE_RGB) {
        for (int i = 0; i < 3; ++i) rgb[i] = int(std::lround(colour.components[i] / 257.0));
    } else {
        BrColourServicesInfo info{};
        info.size = sizeof info;
        info.selector = BR_COLOUR_SERVICES_CONVERT;
        info.sourceSpace = colour.space;
        info.resultSpace = BR_SPACE_RGB;
        auto scaled = toServiceScale(colour);
        for (int i = 0; i < 4; ++i) info.components[i] = scaled[i];
        if (engine.convert(&info) != BR_NO_ERR) return {};
        for (int i = 0; i < 3; ++i) rgb[i] = std::clamp<int>(info.components[i], 0, 255);
    }
    char text[8];
    // The buffer holds the hash, six digits and the terminator.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb[0], rgb[1], rgb[2]);
    return text;
}

int pick(HostSession& session, const HostOptions& options) {
    // The script is started before the call and told afterwards whether the picker ended with OK;
    // its result only decides the exit code.
    auto automation = startAutomation(options);
    if (!automation.ok) {
        std::fprintf(stderr, "brindel-host: %s\n", automation.error.c_str());
        return kExitUsage;
    }

    BrPickerParams params = session.pickerParams(options.colour);
    PickResult result;
    // Cleared first so an end item left by an earlier call in the same series is not read as this
    // pick's.
    dialogManagerForgetLastEndItem();
    result.resultCode = session.call(BR_SELECTOR_PICK, &params);
    const bool scriptOk = automation.finish(result.resultCode == BR_RESULT_OK);

    // On failure the colour is not read back, and the JSON carries only the outcome and result
    // code.
    if (result.resultCode != BR_RESULT_OK) {
        result.outcome = PickOutcome::Failed;
        if (options.json) std::fputs(pickResultJson(result).c_str(), stdout);
        std::fprintf(stderr, "brindel-host: the picker failed with result code %s\n",
                     resultCodeText(result.resultCode).c_str());
        return kExitPluginError;
    }
    // The plug-in answers through the same block it was given, so the chosen space and components
    // are read back from params.
    result.colour.space = params.resultSpace;
    for (int i = 0; i < 4; ++i) result.colour.components[i] = params.colour[i];
    result.hex = hexOf(result.colour, session.colourEngine());
    // Escape and the Cancel button end the outermost run with item 2.
    result.outcome = dialogManagerLastEndItem() == 2 ? PickOutcome::Cancelled : PickOutcome::Ok;

    // JSON reports what the plug-in answered even when the script failed
    // (the exit code says so): a pick ended early by an error still hands
    // a colour back.
    if (options.json) std::fputs(pickResultJson(result).c_str(), stdout);
    // A failed script stops after the JSON, before the plain line is printed.
    if (!scriptOk) return kExitHostError;
    // A cancelled pick prints nothing without --json and exits with kExitCancelled.
    if (!options.json && result.outcome == PickOutcome::Ok) {
        const std::string text = pickResultFormatted(result, options.format);
        if (text.empty()) {
            std::fprintf(stderr, "brindel-host: the chosen colour has no sRGB value to print\n");
            return kExitHostError;
        }
        std::fputs(text.c_str(), stdout);
    }
    return result.outcome == PickOutcome::Ok ? kExitOk : kExitCancelled;
}

} // namespace

int app::runPick(const QStringList& arguments) {
    std::vector<std::string> args;
    for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
    return withHostSession("pick", args, pick);
}

} // namespace brhost
