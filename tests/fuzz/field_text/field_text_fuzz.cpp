// Typed field texts are outside input: every kind's reader, the Munsell hue
// reader and the hexadecimal reader must accept any bytes, and what they
// store must lie in the kind's stored range.
#include "colour/FieldKind.h"
#include "colour/HexText.h"
#include "colour/MunsellNotation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int32_t kind = 0; kind <= 12; ++kind) {
        for (float maximum : {0.0f, kMunsellValueMaximum, kMunsellChromaMaximum}) {
            const TypedComponent typed = TextToStored(static_cast<FieldKind>(kind), text, maximum);
            const int32_t high = kind == 1 ? 360 : 255;
            if (typed.stored < 0 || typed.stored > high) std::abort();
        }
        const float f = TextToFloat(static_cast<FieldKind>(kind), text);
        if (!(f >= 0.5f && f <= 5.0f)) std::abort();
    }
    const int32_t degrees = MunsellHueTextToDegrees(text);
    if (degrees < 0 || degrees > 359) std::abort();
    if (const auto rgb = ReadHexText(text); rgb && *rgb > 0xFFFFFFu) std::abort();
    return 0;
}
