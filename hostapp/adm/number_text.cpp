/*
 * Converts between field text and numbers. Parsing checks the text's shape by hand and gives only
 * the sign and digits to from_chars. Formatting uses either fixed decimals or the shortest
 * single-precision form, then appends the unit suffix.
 */
#include "hostapp/adm/number_text.h"

#include "brindel/adm_types.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace brhost::adm {
namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
} // namespace

const char* unitSuffix(int32_t units) {
    switch (units) {
    case BR_ADM_UNITS_PERCENT: return "%";
    case BR_ADM_UNITS_DEGREES: return "\xC2\xB0";
    default: return "";
    }
}

bool parseNumber(const char* text, double* value) {
    if (!text || !value) return false;
    const char* p = text;
    while (isBlank(*p)) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    int digits = 0;
    while (*p >= '0' && *p <= '9') ++p, ++digits;
    if (*p == '.') {
        ++p;
        while (*p >= '0' && *p <= '9') ++p, ++digits;
    }
    // A lone sign or a bare '.' has no digits and is rejected, while '5.' and '.5' both pass.
    if (digits == 0) return false;
    const char* end = p;
    while (isBlank(*p)) ++p;
    // After blanks, at most one unit sign is skipped, either the two-byte form or the single byte
    // 0xB0; after that only blanks may remain.
    if (*p == '%') ++p;
    else if (std::strncmp(p, "\xC2\xB0", 2) == 0) p += 2;
    else if (static_cast<unsigned char>(*p) == 0xB0) ++p;
    while (isBlank(*p)) ++p;
    if (*p != '\0') return false;
    std::string number(start, end);
    // from_chars does not accept a leading '+', so it is dropped. The string is never empty here,
    // because digits were found.
    if (number[0] == '+') number.erase(0, 1);
    double parsed = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // A digit run too long for a double makes from_chars report an error, and *value is left
    // untouched.
    if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

std::string formatNumber(double value, int32_t precision, int32_t units) {
    char buffer[64];
    if (!std::isfinite(value)) value = 0;
    // Precision 0 or below narrows the value to float and prints the fewest fixed digits that read
    // back as that float, so 0.1 gives "0.1" rather than the double's longer expansion.
    if (precision <= 0) {
        float f = static_cast<float>(value);
        if (f == 0) f = 0; // no "-0"
        // One byte is held back for the terminator. If the fixed form doesn't fit, %g fills the
        // buffer instead.
        auto [ptr, ec] =
            std::to_chars(buffer, buffer + sizeof buffer - 1, f, std::chars_format::fixed);
        *ptr = '\0';
        if (ec != std::errc()) std::snprintf(buffer, sizeof buffer, "%g", double(f));
    } else {
        // Decimals are capped at 20, so a precision of 30 prints like 20.
        std::snprintf(buffer, sizeof buffer, "%.*f", precision > 20 ? 20 : int(precision), value);
    }
    return std::string(buffer) + unitSuffix(units);
}

void copyOut(const std::string& text, char* buffer, int32_t maxLength) {
    if (!buffer || maxLength <= 0) return;
    // At most maxLength-1 bytes are copied so the terminator fits; a maxLength of 1 gives an empty
    // string.
    size_t n = std::min(text.size(), size_t(maxLength - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

} // namespace brhost::adm
