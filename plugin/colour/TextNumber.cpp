#include "colour/TextNumber.h"

#include <charconv>
#include <cmath>

bool ReadDecimal(std::string_view text, double* value) {
    *value = 0.0;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // from_chars takes no sign of its own and no "inf"/"nan" here: only
    // digits or a point may start the number.
    if (i >= text.size() || !((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) return false;
    double x = 0.0;
    const auto [end, ec] =
        std::from_chars(text.data() + i, text.data() + text.size(), x, std::chars_format::general);
    if (ec != std::errc() || !std::isfinite(x)) return false;
    (void)end;
    *value = negative ? -x : x;
    return true;
}

std::string FixedText(double x, int decimals) {
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}
