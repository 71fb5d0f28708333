// The Munsell renotation data (the "all" set, extrapolated to the MacAdam
// limits) as the conversions read it: for each value row and hue page the
// chromaticities (x, y under Illuminant C) of chromas 2, 4, ... up to the
// last one the data list there. Chroma 0 is the white point.
#pragma once

#include <cstddef>
#include <cstdint>

namespace munsell {

// Hue pages: page k is hue number 2.5 (k + 1) on the 100-step circle
// (0 = 10RP, 10 = 10R, ...), so page 0 is 2.5R and page 39 is 10RP.
constexpr int kHuePages = 40;
// Value rows 0.2, 0.4, 0.6, 0.8, 1, 2, ... 10.
constexpr int kValueRows = 14;
constexpr double kRowValues[kValueRows] = {0.2, 0.4, 0.6, 0.8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Illuminant C.
constexpr double kWhiteX = 0.31006;
constexpr double kWhiteY = 0.31616;

struct Chromaticity {
    double x, y;
};

// Chromas 2, 4, ... 2 count of one row and page: points[first ...].
struct ChromaLine {
    uint16_t first;
    uint16_t count;
};

struct RenotationData {
    const ChromaLine* lines; // kValueRows x kHuePages, row-major
    const Chromaticity* points;
    std::size_t pointCount;

    const ChromaLine& Line(int row, int page) const { return lines[row * kHuePages + page]; }
};

// The committed table (RenotationTable.cpp, written by the generator).
const RenotationData& Renotation();

} // namespace munsell
