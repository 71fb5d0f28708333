// A first answer for sRGB -> Munsell, refined by HueChromaSolver: at each
// node of a lattice over the sRGB cube (each channel's encoded level at
// 0, 1/32, ... 1), the Munsell hue and chroma of that colour as a Cartesian
// pair (see HueChromaSolver.h). The value needs no table: it follows from
// the luminance alone.
#pragma once

namespace munsell {

constexpr int kGuessSteps = 32;
constexpr int kGuessNodes = (kGuessSteps + 1) * (kGuessSteps + 1) * (kGuessSteps + 1);

// Node (r, g, b) is kGuessGrid[(r * 33 + g) * 33 + b]: {u, v}.
extern const float kGuessGrid[kGuessNodes][2];

} // namespace munsell
