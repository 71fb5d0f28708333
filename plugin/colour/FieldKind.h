// The numeric field kinds: for each, the range and width handed to the host's
// text item, the text shown for a stored byte, and how typed text is stored.
//
// clang-format off
// Kind | used for                     | shown                       | stored from typed text
// 0    | unset                        | "0"                         | 0
// 1    | HSB hue, degrees stored      | as stored, 360 -> 0         | the integer; 360 -> 0,
//      | 0..360                       |                             | text reset
// 2    | HVC hue, byte stored         | degrees 0..360              | degrees -> byte; 360 -> 0,
//      |                              |                             | text reset
// 3    | RGB components 0..255        | as stored                   | the integer
// 4    | percent (HSB S, B; Lab L;    | byte -> percent             | percent -> byte
//      | HVC V, C)                    |                             |
// 5    | Lab a and b                  | byte - 128                  | integer + 128
// 6    | CMYK, stored inverted        | (255 - byte) -> %           | 255 - (percent -> byte)
// 7    | HVC hue in Munsell notation  | byte -> degrees ->          | text -> degrees -> byte
//      |                              | MunsellHueText              |
// 8    | HVC value or chroma, Munsell | "%0.2f" of byte x max / 255 | trunc(n x 255 / max + 0.5)
//      | units 0..maximum             |                             |
// 9    | palette accuracy 0.5..5.0    | "%0.2f"                     | the number
//      | (float)                      |                             |
// 10   | palette proportion 1.0..5.0  | "1:%0.0f" whole, else       | the number after the first
//      | (float)                      | "1:%0.1f"                   | ':'
// 11   | palette depth 0..100         | as stored                   | the integer
// 12   | palette contrast 0..86       | as stored                   | the integer
// clang-format on
//
// Plain numbers are read as decimals (0 when the text is no number) and
// truncated toward zero to an integer before the kind's rule; kind 8 keeps
// the fraction. A stored result outside the kind's range is held to it: the
// host's field limits normally keep typed numbers inside already.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class FieldKind : int32_t {
    Unset = 0,
    HsbHue = 1,
    HvcHue = 2,
    RgbComponent = 3,
    Percent = 4,
    LabAxis = 5,
    CmykPercent = 6,
    MunsellHue = 7,
    MunsellUnits = 8,
    PaletteAccuracy = 9,
    PaletteProportion = 10,
    PaletteDepth = 11,
    PaletteContrast = 12,
};

// Kind 8's maximum for the two Munsell fields of the picker window.
inline constexpr float kMunsellValueMaximum = 10.75f;
inline constexpr float kMunsellChromaMaximum = 22.0f;

// What the host's text item is told: the limits (integers for kinds 1 to 6,
// 11 and 12, floats for 8 to 10; none for 0 and 7) and the text length.
struct FieldLimits {
    bool hasLimits;
    bool isFloat;
    double minimum;
    double maximum;
    int32_t maxCharacters;
};

// maximum: kind 8's maximum (ignored by the other kinds).
FieldLimits LimitsOfField(FieldKind kind, float maximum = 0.0f);

// The text for a stored component (kinds 0 to 8, 11 and 12). Nothing when the
// field should keep its text (a Munsell hue off the circle).
std::optional<std::string> StoredToText(FieldKind kind, int32_t stored, float maximum = 0.0f);

// The text of a float field's value (kinds 9 and 10).
std::string FloatToText(FieldKind kind, float value);

struct TypedComponent {
    int32_t stored;
    bool resetText; // the field's text goes back to "0" (a typed 360 in a hue field)
};

// The stored component for typed text (kinds 0 to 8, 11 and 12).
TypedComponent TextToStored(FieldKind kind, std::string_view text, float maximum = 0.0f);

// The number a field shows for a stored component (kinds 0 to 6, 8, 11 and
// 12; kind 7 shows text, see StoredToText): what the host's number item is
// given.
double StoredToNumber(FieldKind kind, int32_t stored, float maximum = 0.0f);

// The stored component for a number already read from the field (kinds 0 to
// 6, 8, 11 and 12). Integer kinds truncate toward zero; kind 8 rounds. A
// number that is not finite reads as 0.
TypedComponent NumberToStored(FieldKind kind, double number, float maximum = 0.0f);

// A float field's number held to the kind's limits (kinds 9 and 10); a
// number that is not finite gives the lower limit.
float FloatInLimits(FieldKind kind, double number);

// A float field's value for typed text (kinds 9 and 10), held to its limits.
float TextToFloat(FieldKind kind, std::string_view text);
