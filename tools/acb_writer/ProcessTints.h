#pragma once
// A CMYK book of process-ink tints: cyan, magenta, yellow and black and the
// overprints red (M+Y), green (C+Y) and blue (C+M), 10 % to 100 % in 10 %
// steps, one page per ink with the full tone as the page key.

#include "AcbWriter.h"

namespace acb {

Book ProcessTintBook();

} // namespace acb
