// brindel convert --batch: one COLOUR a line in, one line out for each, as
// fast as the conversions allow (the input is read and the output written
// in large blocks).
#pragma once

#include "ColourForms.h"
#include "ColourText.h"
#include "PreciseForms.h"

#include <cstdio>
#include <string>
#include <vector>

namespace brindel {

// What convert prints of each colour.
struct ConvertForms {
    std::vector<Notation> notations;
    bool json = false;
    const PreciseForms* precise = nullptr;
    // The picker's own fields (whole units of its 8-bit components) where
    // it has one for the notation.
    bool picker = false;
};

// A colour's notations joined by separator, or its JSON object; with
// verdicts, a CMYK notation is followed by its gamut verdict. No newline.
std::string ConvertedText(const TypedColour& colour, const ConvertForms& forms,
                          const char* separator, bool verdicts);

// The exit code: 0, or 3 after reporting the first line that is no colour
// (what came before it has been written), or 1 when the output fails.
int ConvertBatch(std::FILE* in, std::FILE* out, const ConvertForms& forms);

} // namespace brindel
