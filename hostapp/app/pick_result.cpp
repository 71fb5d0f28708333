#include "hostapp/app/pick_result.h"

#include "brindel/plugin_main.h"

#include <cstdio>

namespace brhost {
namespace {

const char* outcomeName(PickOutcome outcome) {
    switch (outcome) {
    case PickOutcome::Ok: return "ok";
    case PickOutcome::Cancelled: return "cancelled";
    case PickOutcome::Failed: return "failed";
    }
    return "failed";
}

std::string jsonNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

} // namespace

std::string resultCodeText(int16_t code) {
    std::string text = std::to_string(code);
    switch (code) {
    case BR_RESULT_BAD_PARAMETER: return text + " (bad parameter)";
    case BR_RESULT_OUT_OF_MEMORY: return text + " (out of memory)";
    case BR_RESULT_STOPPED: return text + " (stopped)";
    case BR_RESULT_HOST_INSUFFICIENT: return text + " (host not supported)";
    case BR_RESULT_HOST_SUITE_ERROR: return text + " (host suite error)";
    default: return text;
    }
}

std::string pickResultLine(const PickResult& result) {
    std::string line = colourText(result.colour);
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
