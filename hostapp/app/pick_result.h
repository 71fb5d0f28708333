// What brindel-host prints after a pick: one line "SPACE C1,C2,C3 #RRGGBB"
// when the picker ended with OK, or with --json one object with everything:
// the outcome, the plug-in's result code, the space, the components in the
// command line's units, the host's raw 16-bit components and the hex sRGB.
#pragma once

#include "hostapp/app/host_colour.h"
#include "hostapp/app/host_options.h"

#include <string>

namespace brhost {

enum class PickOutcome { Ok, Cancelled, Failed };

struct PickResult {
    PickOutcome outcome = PickOutcome::Ok;
    int16_t resultCode = 0;
    HostColour colour;
    std::string hex; // "#RRGGBB", empty when it could not be worked out
};

std::string pickResultLine(const PickResult& result);
std::string pickResultJson(const PickResult& result);
// The line for --format hex ("#ff8000"), rgb ("rgb(255,128,0)") or css (a
// CSS colour in the result space: rgb(), hwb() for HSB, lab() for Lab,
// device-cmyk() for CMYK); empty when the sRGB value is not known.
std::string pickResultFormatted(const PickResult& result, PickFormat format);

// "-108 (out of memory)" for the codes the plug-in documents.
std::string resultCodeText(int16_t code);

} // namespace brhost
