/*
 * Turns a PickResult into what pick prints: a plain line, a JSON object, or one of the --format
 * styles. The hex, rgb and css styles read red, green and blue back from the hex string, so they
 * need the seven-character #RRGGBB form; css instead uses the result space's own components,
 * through userComponents, for HSB, Lab and CMYK. The JSON leaves out the space, components and hex
 * when the outcome is failed, and always lists the four raw host components otherwise.
 */
#include "hostapp/app/pick_result.h"

#include "brindel/plugin_main.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace brhost {
namespace {

const char* outcomeName(PickOutcome outcome) {
    switch (outcome) {
    case PickOutcome::Ok: return "ok";
    case PickOutcome::Cancelled: return "cancelled";
    case PickOutcome::Failed: return "failed";
    }
    // Reached only for a value outside the three enumerators.
    return "failed";
}

std::string jsonNumber(double v) {
    char text[32];
    // Four significant digits, so 12.3456 gives 12.35 and 0.00001 gives 1e-05, still a valid JSON
    // number.
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

std::string cssColour(const PickResult& result, int red, int green, int blue) {
    const std::vector<double> v = userComponents(result.colour);
    switch (result.colour.space) {
    case BR_SPACE_HSB: {
        // HSB (HSV) as CSS's hue-whiteness-blackness: W = (1 - S) B, K = 1 - B.
        const double s = v[1] / 100.0, b = v[2] / 100.0;
        return "hwb(" + numberText(v[0]) + " " + numberText((1.0 - s) * b * 100.0) + "% " +
               numberText((1.0 - b) * 100.0) + "%)";
    }
    case BR_SPACE_LAB: // CSS lab() is CIE L*a*b* under D50, as the host's
        return "lab(" + numberText(v[0]) + "% " + numberText(v[1]) + " " + numberText(v[2]) + ")";
    case BR_SPACE_CMYK:
        return "device-cmyk(" + numberText(v[0]) + "% " + numberText(v[1]) + "% " +
               numberText(v[2]) + "% " + numberText(v[3]) + "%)";
    // RGB and any other space fall back to the sRGB bytes taken from the hex.
    default:
        return "rgb(" + std::to_string(red) + " " + std::to_string(green) + " " +
               std::to_string(blue) + ")";
    }
}

} // namespace

std::string pickResultFormatted(const PickResult& result, PickFormat format) {
    // Json here gives the plain line; the JSON object itself is printed by the caller.
    if (format == PickFormat::Line || format == PickFormat::Json) return pickResultLine(result);
    if (result.hex.size() != 7) return {};
    // Parsed after the hash: #FF8000 gives 0xFF8000, then 255, 128 and 0 after the shifts and
    // masks.
    const unsigned long rgb = std::strtoul(result.hex.c_str() + 1, nullptr, 16);
    const int red = int(rgb >> 16 & 0xFF), green = int(rgb >> 8 & 0xFF), blue = int(rgb & 0xFF);
    char text[32];
    switch (format) {
    case PickFormat::Hex:
        // Lower-case digits, unlike the stored hex.
        std::snprintf(text, sizeof text, "#%02x%02x%02x\n", red, green, blue);
        return text;
    case PickFormat::Rgb:
        std::snprintf(text, sizeof text, "rgb(%d,%d,%d)\n", red, green, blue);
        return text;
    case PickFormat::Css: return cssColour(result, red, green, blue) + "\n";
    default: return pickResultLine(result);
    }
}

std::string resultCodeText(int16_t code) {
    std::string text = std::to_string(code);
    switch (code) {
    case BR_RESULT_BAD_PARAMETER: return text + " (bad parameter)";
    case BR_RESULT_OUT_OF_MEMORY: return text + " (out of memory)";
    case BR_RESULT_STOPPED: return text + " (stopped)";
    case BR_RESULT_HOST_INSUFFICIENT: return text + " (host not supported)";
    case BR_RESULT_HOST_SUITE_ERROR: return text + " (host suite error)";
    // Other codes, OK among them, print only the number.
    default: return text;
    }
}

std::string pickResultLine(const PickResult& result) {
    std::string line = colourText(result.colour);
    // Without a hex the line ends after the colour text.
    if (!result.hex.empty()) line += " " + result.hex;
    return line + "\n";
}

std::string pickResultJson(const PickResult& result) {
    std::string json = "{\"outcome\":\"" + std::string(outcomeName(result.outcome)) +
                       "\",\"result\":" + std::to_string(result.resultCode);
    if (result.outcome != PickOutcome::Failed) {
        json += ",\"space\":\"" + spaceName(result.colour.space) + "\",\"components\":[";
        auto values = userComponents(result.colour);
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) json += ',';
            json += jsonNumber(values[i]);
        }
        json += "],\"host\":[";
        // Always four raw host components, even for a space that uses three.
        for (size_t i = 0; i < 4; ++i) {
            if (i) json += ',';
            json += std::to_string(result.colour.components[i]);
        }
        json += "]";
        if (!result.hex.empty()) json += ",\"hex\":\"" + result.hex + "\"";
    }
    return json + "}\n";
}

} // namespace brhost
