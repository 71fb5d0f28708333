#include "colour/MunsellNotation.h"

#include "colour/TextNumber.h"

#include <cmath>

std::optional<std::string> MunsellHueText(int32_t degrees) {
    const float x = static_cast<float>(degrees) * 10.0f / 360.0f;
    const int32_t family = static_cast<int32_t>(x);
    if (x < 0.0f || family > 9) return std::nullopt;
    const float step = (x - static_cast<float>(family)) * 10.0f;
    return std::string(kMunsellFamilies[family]) + " " + FixedText(step, 2);
}

int32_t MunsellHueTextToDegrees(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return 0;
    // Only the first 63 characters of the family part take part in the match,
    // as the family is compared from a 64-character buffer.
    const std::string_view head = text.substr(0, std::min<std::size_t>(space + 1, 63));
    int32_t family = 0;
    for (int32_t i = 0; i < 10; ++i)
        if (head == kMunsellFamilies[i]) family = i;
    double number = 0.0;
    if (space + 2 <= text.size()) ReadDecimal(text.substr(space + 2), &number);
    // Held to a range where single precision stays exact to the degree.
    const float step = static_cast<float>(std::fmax(-1.0e6, std::fmin(number, 1.0e6)));
    int32_t degrees = static_cast<int32_t>(step / 10.0f * 36.0f +
                                           static_cast<float>(family) / 10.0f * 360.0f + 0.5f);
    // The hue is cyclic: steps past the families wrap around the circle.
    degrees %= 360;
    if (degrees < 0) degrees += 360;
    return degrees;
}
