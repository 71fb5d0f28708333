// Munsell notation <-> sRGB from the renotation data (see RenotationModel.h
// for the interpolation, SrgbUnderC.h for the colour spaces). The model is
// built on first use, so a program pays for it only when it converts.
#pragma once

#include "munsell/RenotationModel.h"
#include "munsell/SrgbUnderC.h"

#include <cstdint>

namespace munsell {

struct ColourOfNotation {
    Rgb srgb;            // encoded sRGB, 0..1 inside the gamut, unclipped
    bool extrapolated;   // the data's chroma lines were continued to reach it
    bool beyondLimit;    // chroma beyond the data's last, the MacAdam limit
    double chromaLimit;  // that limit at the colour's hue and value
    bool InSrgb() const; // within half an 8-bit level of the sRGB cube
};

ColourOfNotation ColourOf(const MunsellColour& colour);

// The same hue and value at the largest chroma inside sRGB (to 1e-4).
MunsellColour IntoSrgb(const MunsellColour& colour);

// Encoded sRGB 0..1 (held to the cube) to Munsell. A colour without
// measurable chroma answers chroma 0 and hue 0.
MunsellColour MunsellOf(const Rgb& srgb);
MunsellColour MunsellOf(uint8_t red, uint8_t green, uint8_t blue);

const RenotationModel& Model();

} // namespace munsell
