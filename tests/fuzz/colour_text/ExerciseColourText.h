// What the COLOUR reader must do with any bytes, shared by the fuzz target
// and the ordinary suite's replay of its seeds: answer a colour whose
// components lie in its space's stored ranges, or one short line of reason
// without control characters. Aborts on a breach, so both catch it.
#pragma once

#include "ColourText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

inline void ExerciseColourText(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto colour = brindel::ParseColour(text, &error);
    if (!colour) {
        if (error.empty() || error.size() > 200) std::abort();
        for (char c : error)
            if (static_cast<unsigned char>(c) < 0x20) std::abort();
        return;
    }
    const int32_t space = colour->Space();
    if (space != kRGBSpace && space != kHSBSpace && space != kCMYKSpace && space != kLabSpace &&
        space != kHVCSpace)
        std::abort();
    for (int i = 0; i < 4; ++i) {
        const int high = (space == kHSBSpace && i == 0) ? 359 : 255;
        const int c = colour->Component(i);
        if (c < 0 || c > high) std::abort();
        if (i == 3 && space != kCMYKSpace && c != 0) std::abort();
    }
}
