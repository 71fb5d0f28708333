#pragma once
// The contrast between two HVC colours on the 0..86 scale the user types:
// value difference 86 per 255 value bytes, chroma 22 per 255 chroma bytes,
// and a hue term (half a turn counts 5) weighted by the two chromas, so hue
// matters little between greyish colours and not at all against a grey.

#include "colour/PackedColor.h"

double HvcContrast(HvcColor p, HvcColor q);

// |HvcContrast(first, candidate) - target| <= tolerance.
bool MatchesContrast(HvcColor candidate, double target, double tolerance, HvcColor first,
                     HvcColor second);

// |target * HvcContrast(second, candidate) - HvcContrast(first, candidate)| <= tolerance.
bool MatchesProportion(HvcColor candidate, double target, double tolerance, HvcColor first,
                       HvcColor second);
