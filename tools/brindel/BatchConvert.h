// brindel convert --batch: one COLOUR a line in, one line out for each, as
// fast as the conversions allow (the input is read and the output written
// in large blocks).
#pragma once

#include "ColourForms.h"

#include <cstdio>
#include <vector>

namespace brindel {

// The exit code: 0, or 3 after reporting the first line that is no colour
// (what came before it has been written), or 1 when the output fails.
int ConvertBatch(std::FILE* in, std::FILE* out, const std::vector<Notation>& notations, bool json);

} // namespace brindel
