// The chips of the renotation data file, read for the tests: notation and
// the chip's own colour (xyY under Illuminant C, Y x 0.975 as a luminance
// factor of the perfect diffuser, here 0..1).
#pragma once

#include "munsell/RenotationModel.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace munsell_test {

struct Chip {
    std::string name; // "5YR 5/10"
    munsell::MunsellColour notation;
    double x, y, luminance;
};

inline std::vector<Chip> ReadChips(const std::string& path) {
    static const char* const kFamilies[] = {"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP"};
    std::vector<Chip> chips;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Chip chip;
        std::string hue;
        double y = 0;
        fields >> hue >> chip.notation.value >> chip.notation.chroma >> chip.x >> chip.y >> y;
        const std::size_t letters = hue.find_first_not_of("0123456789.");
        for (int f = 0; f < 10; ++f)
            if (hue.substr(letters) == kFamilies[f])
                chip.notation.hue =
                    munsell::WrappedHue(10.0 * f + std::stod(hue.substr(0, letters)));
        chip.luminance = y * 0.975 / 100.0;
        std::ostringstream name;
        name << hue << " " << chip.notation.value << "/" << chip.notation.chroma;
        chip.name = name.str();
        chips.push_back(chip);
    }
    return chips;
}

} // namespace munsell_test
