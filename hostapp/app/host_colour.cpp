/*
 * Converts colours between their command-line text and the host's 16-bit encoding, in both
 * directions. parseColourOption dispatches on the option name, checks the numbers through
 * parseNumbers against per-space ranges, and scales them to 0..65535. userComponents undoes that
 * scaling, and colourText joins the space name with numberText's shortest forms of the values.
 * toServiceScale hands the 16-bit form to the shared codec for the plug-in's 8-bit scales.
 */
#include "hostapp/app/host_colour.h"

#include "brindel/colour_codec.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace brhost {
namespace {

struct Range {
    double min, max;
};

// The text is split at every comma, and the count is checked only after every piece parses. Ranges
// are inclusive and checked in order, and the first value outside its range is the one reported.
std::optional<std::vector<double>> parseNumbers(const std::string& text, size_t count,
                                                const std::array<Range, 4>& ranges,
                                                std::string* why) {
    std::vector<double> values;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char* end = nullptr;
        // strtod must consume the whole piece. Empty pieces never reach strtod, and isfinite
        // refuses "nan" and "inf".
        double v = part.empty() ? NAN : std::strtod(part.c_str(), &end);
        if (part.empty() || *end != '\0' || !std::isfinite(v)) {
            *why = "'" + part + "' is not a number";
            return std::nullopt;
        }
        values.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != count) {
        *why = "expected " + std::to_string(count) + " numbers separated by commas";
        return std::nullopt;
    }
    for (size_t i = 0; i < count; ++i) {
        if (values[i] < ranges[i].min || values[i] > ranges[i].max) {
            std::ostringstream out;
            out << "component " << i + 1 << " (" << values[i] << ") lies outside " << ranges[i].min
                << ".." << ranges[i].max;
            *why = out.str();
            return std::nullopt;
        }
    }
    return values;
}

uint16_t fraction16(double value, double full) {
    // Scales value as a fraction of full onto 0..65535, rounded to nearest. For example, hue 180
    // of 360 gives 32767.5, which rounds to 32768.
    return uint16_t(std::lround(value / full * 65535.0));
}

// Rounds to a signed 16-bit value and keeps its two's-complement bits. For example, a = -12.5 in
// hundredths is -1250, stored as 64286.
uint16_t signed16(double value) { return uint16_t(int16_t(std::lround(value))); }

} // namespace

std::string numberText(double v) {
    char text[32];
    // Prints two decimals, then strips trailing zeros and a bare point. So 12.00 becomes 12 and
    // 0.50 becomes 0.5, while -0.004 prints as -0.00 and ends as "-0", which is returned as "0".
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::optional<HostColour> parseColourOption(const std::string& option, const std::string& value,
                                            std::string* why) {
    HostColour c;
    if (option == "hex") {
        // Only one leading '#' is removed, and the digit check accepts either case.
        std::string digits = value.starts_with('#') ? value.substr(1) : value;
        if (digits.size() != 6 ||
            digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            *why = "expected six hexadecimal digits, as RRGGBB";
            return std::nullopt;
        }
        const unsigned long rgb = std::strtoul(digits.c_str(), nullptr, 16);
        c.space = BR_SPACE_RGB;
        for (int i = 0; i < 3; ++i)
            c.components[i] = uint16_t(((rgb >> (16 - 8 * i)) & 0xFF) * 257);
        return c;
    }
    if (option == "rgb") {
        auto v = parseNumbers(value, 3, {{{0, 255}, {0, 255}, {0, 255}}}, why);
        if (!v) return std::nullopt;
        c.space = BR_SPACE_RGB;
        // Decimals are allowed here, so 127.5 gives 127.5 * 257 = 32767.5, which rounds to 32768.
        for (int i = 0; i < 3; ++i) c.components[i] = uint16_t(std::lround((*v)[i] * 257));
        return c;
    }
    if (option == "hsb") {
        auto v = parseNumbers(value, 3, {{{0, 360}, {0, 100}, {0, 100}}}, why);
        if (!v) return std::nullopt;
        c.space = BR_SPACE_HSB;
        c.components = {fraction16((*v)[0], 360), fraction16((*v)[1], 100),
                        fraction16((*v)[2], 100), 0};
        return c;
    }
    if (option == "cmyk") {
        auto v = parseNumbers(value, 4, {{{0, 100}, {0, 100}, {0, 100}, {0, 100}}}, why);
        if (!v) return std::nullopt;
        c.space = BR_SPACE_CMYK;
        // Ink is inverted: 0 percent is stored as 65535 (no ink), and 100 percent as 0.
        for (int i = 0; i < 4; ++i) c.components[i] = uint16_t(65535 - fraction16((*v)[i], 100));
        return c;
    }
    if (option == "lab") {
        auto v = parseNumbers(value, 3, {{{0, 100}, {-128, 127}, {-128, 127}}}, why);
        if (!v) return std::nullopt;
        c.space = BR_SPACE_LAB;
        // L, a and b become hundredths, so L 53.24 gives 5324. The fourth component stays 0.
        c.components = {uint16_t(std::lround((*v)[0] * 100)), signed16((*v)[1] * 100),
                        signed16((*v)[2] * 100), 0};
        return c;
    }
    *why = "unknown colour option --" + option;
    return std::nullopt;
}

std::string spaceName(int16_t space) {
    switch (space) {
    case BR_SPACE_RGB: return "rgb";
    case BR_SPACE_HSB: return "hsb";
    case BR_SPACE_CMYK: return "cmyk";
    case BR_SPACE_LAB: return "lab";
    default: return "space " + std::to_string(space);
    }
}

std::vector<double> userComponents(const HostColour& colour) {
    const auto& k = colour.components;
    auto percent = [](uint16_t v) { return v / 65535.0 * 100.0; };
    // Each case reverses its parse scaling. For example, RGB 32896 reads back as 128 and CMYK
    // 65535 as 0 percent ink, while rounded hue and percentage values may differ slightly from the
    // numbers typed.
    switch (colour.space) {
    case BR_SPACE_RGB: return {k[0] / 257.0, k[1] / 257.0, k[2] / 257.0};
    case BR_SPACE_HSB: return {k[0] / 65535.0 * 360.0, percent(k[1]), percent(k[2])};
    case BR_SPACE_CMYK:
        return {100 - percent(k[0]), 100 - percent(k[1]), 100 - percent(k[2]), 100 - percent(k[3])};
    // a and b are reinterpreted as signed before dividing, so 64286 reads back as -12.5.
    case BR_SPACE_LAB: return {k[0] / 100.0, int16_t(k[1]) / 100.0, int16_t(k[2]) / 100.0};
    // A space without its own case shows its four raw 16-bit values.
    default: return {double(k[0]), double(k[1]), double(k[2]), double(k[3])};
    }
}

std::string colourText(const HostColour& colour) {
    std::string text = spaceName(colour.space) + " ";
    auto values = userComponents(colour);
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ',';
        text += numberText(values[i]);
    }
    return text;
}

std::array<int16_t, 4> toServiceScale(const HostColour& colour) {
    // The array starts zeroed before br_decode_host_colour fills it from the 16-bit components.
    std::array<int16_t, 4> scaled{};
    br_decode_host_colour(colour.space, colour.components.data(), scaled.data());
    return scaled;
}

} // namespace brhost
