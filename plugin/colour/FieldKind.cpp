/*
 * Implements each field kind as parallel switches: limits for the host's text item, stored value
 * to number or text for display, and a typed number or text back to a stored value. The text paths
 * read a number first and then reuse the number paths, so both go through the same clamps. Kinds 9
 * and 10 hold floats and are kept to their own limits instead.
 */
#include "colour/FieldKind.h"

#include "colour/ByteScales.h"
#include "colour/MunsellNotation.h"
#include "colour/TextNumber.h"

#include <algorithm>
#include <cmath>

namespace {

// The float kinds' limits are shared by LimitsOfField and FloatInLimits, so the host's bounds and
// the held value agree.
constexpr float kAccuracyMin = 0.5f, kAccuracyMax = 5.0f;
constexpr float kProportionMin = 1.0f, kProportionMax = 5.0f;

} // namespace

FieldLimits LimitsOfField(FieldKind kind, float maximum) {
    switch (kind) {
    case FieldKind::HsbHue:
    case FieldKind::HvcHue: return {true, false, 0, 360, 3};
    case FieldKind::RgbComponent: return {true, false, 0, 255, 3};
    case FieldKind::Percent:
    case FieldKind::CmykPercent:
    case FieldKind::PaletteDepth: return {true, false, 0, 100, 3};
    case FieldKind::LabAxis: return {true, false, -128, 127, 4};
    case FieldKind::MunsellHue: return {false, false, 0, 0, 36};
    // Kind 8's upper limit is the caller's maximum, so one kind serves both the value and the
    // chroma field.
    case FieldKind::MunsellUnits: return {true, true, 0, maximum, 6};
    case FieldKind::PaletteAccuracy: return {true, true, kAccuracyMin, kAccuracyMax, 6};
    case FieldKind::PaletteProportion: return {true, true, kProportionMin, kProportionMax, 7};
    case FieldKind::PaletteContrast: return {true, false, 0, 86, 3};
    case FieldKind::Unset:
    default: return {false, false, 0, 0, 3};
    }
}

double StoredToNumber(FieldKind kind, int32_t stored, float maximum) {
    switch (kind) {
    // A stored 360 reads as 0, so the field never shows a full turn.
    case FieldKind::HsbHue: return stored == 360 ? 0 : stored;
    case FieldKind::HvcHue:
    case FieldKind::MunsellHue: return ByteToDegrees(stored);
    case FieldKind::RgbComponent:
    case FieldKind::PaletteDepth:
    case FieldKind::PaletteContrast: return stored;
    case FieldKind::Percent: return ByteToPercent(stored);
    case FieldKind::LabAxis: return stored - 128;
    // Stored inverted: stored 0 shows 100 and stored 255 shows 0.
    case FieldKind::CmykPercent: return ByteToPercent(255 - stored);
    // With maximum 22, stored 128 gives 128 x 22 / 255, about 11.04.
    case FieldKind::MunsellUnits: return static_cast<float>(stored) * maximum / 255.0f;
    case FieldKind::Unset:
    default: return 0;
    }
}

std::optional<std::string> StoredToText(FieldKind kind, int32_t stored, float maximum) {
    switch (kind) {
    case FieldKind::MunsellHue: return MunsellHueText(ByteToDegrees(stored));
    case FieldKind::MunsellUnits: return FixedText(StoredToNumber(kind, stored, maximum), 2);
    // The number is truncated to an integer for display; unset and unlisted kinds show "0".
    default: return std::to_string(static_cast<int32_t>(StoredToNumber(kind, stored, maximum)));
    }
}

std::string FloatToText(FieldKind kind, float value) {
    if (kind == FieldKind::PaletteProportion) {
        // A whole proportion shows no decimals: "1:3", but "1:2.5".
        const float whole = std::trunc(value);
        return "1:" + FixedText(value, value - whole == 0.0f ? 0 : 1);
    }
    return FixedText(value, 2);
}

TypedComponent NumberToStored(FieldKind kind, double number, float maximum) {
    if (!std::isfinite(number)) number = 0.0;
    // Held far enough inside int32 that the kinds' arithmetic cannot overflow.
    const auto typed = static_cast<int32_t>(std::clamp(std::trunc(number), -1.0e6, 1.0e6));
    switch (kind) {
    case FieldKind::HsbHue:
    case FieldKind::HvcHue:
    case FieldKind::MunsellHue: {
        const int32_t degrees = std::clamp(typed, 0, 360);
        // A typed 360 stores 0 and asks for the text to reset; for byte hues, 180 stores 128.
        const bool reset = degrees == 360;
        if (kind == FieldKind::HsbHue) return {reset ? 0 : degrees, reset};
        return {DegreesToByte(reset ? 0 : degrees), reset};
    }
    case FieldKind::RgbComponent: return {std::clamp(typed, 0, 255), false};
    case FieldKind::PaletteDepth: return {std::clamp(typed, 0, 100), false};
    case FieldKind::PaletteContrast: return {std::clamp(typed, 0, 86), false};
    case FieldKind::Percent: return {PercentToByte(std::clamp(typed, 0, 100)), false};
    // Typed -128..127 shifts to 0..255, so -20 stores 108.
    case FieldKind::LabAxis: return {std::clamp(typed + 128, 0, 255), false};
    // Stored inverted: 30% becomes byte 77, stored as 255 - 77 = 178.
    case FieldKind::CmykPercent: return {255 - PercentToByte(std::clamp(typed, 0, 100)), false};
    case FieldKind::MunsellUnits: {
        // A zero, negative or NaN maximum stores 0 instead of being divided by.
        if (!(maximum > 0.0f)) return {0, false};
        const double held = std::clamp(number, 0.0, static_cast<double>(maximum));
        // This path uses the untruncated number and rounds it. With maximum 10.75, typing 5.3
        // gives 5.3 x 255 / 10.75 + 0.5, about 126.2, which stores 126.
        return {std::clamp(static_cast<int32_t>(static_cast<float>(held) * 255.0f / maximum + 0.5f),
                           0, 255),
                false};
    }
    case FieldKind::Unset:
    default: return {0, false};
    }
}

TypedComponent TextToStored(FieldKind kind, std::string_view text, float maximum) {
    // Munsell hue text goes through its own parser to degrees and then to a byte; this path never
    // asks for a text reset.
    if (kind == FieldKind::MunsellHue) return {DegreesToByte(MunsellHueTextToDegrees(text)), false};
    double x = 0.0;
    ReadDecimal(text, &x);
    return NumberToStored(kind, x, maximum);
}

float FloatInLimits(FieldKind kind, double number) {
    // Every kind other than 10 gets the accuracy limits.
    const bool proportion = kind == FieldKind::PaletteProportion;
    const float low = proportion ? kProportionMin : kAccuracyMin;
    const float high = proportion ? kProportionMax : kAccuracyMax;
    // Finite input is first held within ±1e6, which keeps the narrowing to float inside float's
    // range.
    if (!std::isfinite(number)) return low;
    return std::clamp(static_cast<float>(std::clamp(number, -1.0e6, 1.0e6)), low, high);
}

float TextToFloat(FieldKind kind, std::string_view text) {
    if (kind == FieldKind::PaletteProportion) {
        // The value starts at the minimum; the number follows the first ':'.
        const std::size_t colon = text.find(':');
        const std::string_view number =
            colon == std::string_view::npos ? text : text.substr(colon + 1);
        double x = kProportionMin;
        if (!ReadDecimal(number, &x)) x = kProportionMin;
        return FloatInLimits(kind, x);
    }
    double x = 0.0;
    ReadDecimal(text, &x);
    return FloatInLimits(kind, x);
}
