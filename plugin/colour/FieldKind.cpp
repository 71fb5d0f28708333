#include "colour/FieldKind.h"

#include "colour/ByteScales.h"
#include "colour/MunsellNotation.h"
#include "colour/TextNumber.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAccuracyMin = 0.5f, kAccuracyMax = 5.0f;
constexpr float kProportionMin = 1.0f, kProportionMax = 5.0f;

// The typed number truncated toward zero, 0 for text that is no number;
// held far enough inside int32 that the kinds' arithmetic cannot overflow.
int32_t TypedInteger(std::string_view text) {
    double x = 0.0;
    ReadDecimal(text, &x);
    return static_cast<int32_t>(std::clamp(std::trunc(x), -1.0e6, 1.0e6));
}

int32_t IntegerText(int32_t min, int32_t max, std::string_view text) {
    return std::clamp(TypedInteger(text), min, max);
}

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
    case FieldKind::MunsellUnits: return {true, true, 0, maximum, 6};
    case FieldKind::PaletteAccuracy: return {true, true, kAccuracyMin, kAccuracyMax, 6};
    case FieldKind::PaletteProportion: return {true, true, kProportionMin, kProportionMax, 7};
    case FieldKind::PaletteContrast: return {true, false, 0, 86, 3};
    case FieldKind::Unset:
    default: return {false, false, 0, 0, 3};
    }
}

std::optional<std::string> StoredToText(FieldKind kind, int32_t stored, float maximum) {
    switch (kind) {
    case FieldKind::HsbHue: return std::to_string(stored == 360 ? 0 : stored);
    case FieldKind::HvcHue: return std::to_string(ByteToDegrees(stored));
    case FieldKind::RgbComponent:
    case FieldKind::PaletteDepth:
    case FieldKind::PaletteContrast: return std::to_string(stored);
    case FieldKind::Percent: return std::to_string(ByteToPercent(stored));
    case FieldKind::LabAxis: return std::to_string(stored - 128);
    case FieldKind::CmykPercent: return std::to_string(ByteToPercent(255 - stored));
    case FieldKind::MunsellHue: return MunsellHueText(ByteToDegrees(stored));
    case FieldKind::MunsellUnits:
        return FixedText(static_cast<float>(stored) * maximum / 255.0f, 2);
    case FieldKind::Unset:
    default: return std::string("0");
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

TypedComponent TextToStored(FieldKind kind, std::string_view text, float maximum) {
    switch (kind) {
    case FieldKind::HsbHue:
    case FieldKind::HvcHue: {
        const int32_t degrees = IntegerText(0, 360, text);
        const bool reset = degrees == 360;
        if (kind == FieldKind::HsbHue) return {reset ? 0 : degrees, reset};
        return {DegreesToByte(reset ? 0 : degrees), reset};
    }
    case FieldKind::RgbComponent: return {IntegerText(0, 255, text), false};
    case FieldKind::PaletteDepth: return {IntegerText(0, 100, text), false};
    case FieldKind::PaletteContrast: return {IntegerText(0, 86, text), false};
    case FieldKind::Percent: return {PercentToByte(IntegerText(0, 100, text)), false};
    case FieldKind::LabAxis: return {std::clamp(TypedInteger(text) + 128, 0, 255), false};
    case FieldKind::CmykPercent: return {255 - PercentToByte(IntegerText(0, 100, text)), false};
    case FieldKind::MunsellHue: return {DegreesToByte(MunsellHueTextToDegrees(text)), false};
    case FieldKind::MunsellUnits: {
        double x = 0.0;
        ReadDecimal(text, &x);
        if (!(maximum > 0.0f)) return {0, false};
        const double held = std::clamp(x, 0.0, static_cast<double>(maximum));
        return {std::clamp(static_cast<int32_t>(static_cast<float>(held) * 255.0f / maximum + 0.5f),
                           0, 255),
                false};
    }
    case FieldKind::Unset:
    default: return {0, false};
    }
}

float TextToFloat(FieldKind kind, std::string_view text) {
    if (kind == FieldKind::PaletteProportion) {
        // The value starts at the minimum; the number follows the first ':'.
        const std::size_t colon = text.find(':');
        const std::string_view number =
            colon == std::string_view::npos ? text : text.substr(colon + 1);
        double x = kProportionMin;
        if (!ReadDecimal(number, &x)) x = kProportionMin;
        return std::clamp(static_cast<float>(x), kProportionMin, kProportionMax);
    }
    double x = 0.0;
    ReadDecimal(text, &x);
    return std::clamp(static_cast<float>(std::clamp(x, -1.0e6, 1.0e6)), kAccuracyMin, kAccuracyMax);
}
