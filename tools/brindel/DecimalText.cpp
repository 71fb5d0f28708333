#include "DecimalText.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace brindel {

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                   1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// x * 10^decimals rounded to a whole number, when the product's own
// rounding (at most 2^-13 below 1e12) cannot have decided which way: then
// these are the digits the exact decimal expansion of x rounds to.
std::optional<long long> ScaledDigits(double x, int decimals) {
    if (decimals < 0 || decimals > 12) return std::nullopt;
    const double scaled = x * kPowersOfTen[decimals];
    if (!(std::fabs(scaled) < 1e12)) return std::nullopt;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-3) return std::nullopt;
    return static_cast<long long>(fraction > 0.5 ? whole + 1.0 : whole);
}

std::string DropTrailingZeros(std::string text) {
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return WithoutNegativeZero(std::move(text));
}

} // namespace

std::string WithoutNegativeZero(std::string text) {
    if (text.find_first_not_of("-0.") == std::string::npos && text.starts_with('-'))
        text.erase(0, 1);
    return text;
}

// Built from whole digits where they are certain: a batch prints several
// of these for every number it tries, and to_chars with a precision is
// slow.
Decimal Rounded(double x, int decimals) {
    if (const std::optional<long long> digits = ScaledDigits(x, decimals)) {
        // Digits from the last, decimals first, trailing zeros left out.
        char text[40];
        char* start = text + sizeof text;
        unsigned long long rest = static_cast<unsigned long long>(*digits < 0 ? -*digits : *digits);
        int place = decimals;
        for (; place > 0 && rest % 10 == 0; --place) rest /= 10;
        for (int i = 0; i < place; ++i, rest /= 10) *--start = static_cast<char>('0' + rest % 10);
        if (place > 0) *--start = '.';
        do *--start = static_cast<char>('0' + rest % 10);
        while ((rest /= 10) != 0);
        if (*digits < 0) *--start = '-';
        // A whole number over an exact power of ten, divided once: the
        // double nearest the decimal, which is what reading the text gives.
        return {std::string(start, text + sizeof text),
                static_cast<double>(*digits) / kPowersOfTen[decimals]};
    }
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    std::string text = DropTrailingZeros(ec == std::errc() ? std::string(buffer, end) : "0");
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return {std::move(text), value};
}

} // namespace brindel
