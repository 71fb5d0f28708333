#include "ColourText.h"

#include "Arguments.h"

#include "colour/FieldKind.h"
#include "colour/MunsellNotation.h"
#include "munsell/MunsellConversion.h"
#include "munsell/MunsellText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace brindel {

namespace {

// One component: its name for messages, its range, and the picker field
// kind that stores a typed number of it.
struct Component {
    const char* name;
    double minimum;
    double maximum;
    FieldKind kind;
    float kindMaximum = 0.0f;
    bool keepsTenths = false; // a percentage read to a tenth, not cut to a whole number
};

struct Form {
    const char* function; // "rgb", ...
    int32_t space;
    int count;
    std::array<Component, 4> components;
};

constexpr Form kForms[] = {
    {"rgb",
     kRGBSpace,
     3,
     {{{"red", 0, 255, FieldKind::RgbComponent},
       {"green", 0, 255, FieldKind::RgbComponent},
       {"blue", 0, 255, FieldKind::RgbComponent}}}},
    {"hsb",
     kHSBSpace,
     3,
     {{{"hue", 0, 360, FieldKind::HsbHue},
       {"saturation", 0, 100, FieldKind::Percent},
       {"brightness", 0, 100, FieldKind::Percent}}}},
    {"hsv",
     kHSBSpace,
     3,
     {{{"hue", 0, 360, FieldKind::HsbHue},
       {"saturation", 0, 100, FieldKind::Percent},
       {"value", 0, 100, FieldKind::Percent}}}},
    {"lab",
     kLabSpace,
     3,
     {{{"L", 0, 100, FieldKind::Percent},
       {"a", -128, 127, FieldKind::LabAxis},
       {"b", -128, 127, FieldKind::LabAxis}}}},
    {"cmyk",
     kCMYKSpace,
     4,
     {{{"cyan", 0, 100, FieldKind::CmykPercent},
       {"magenta", 0, 100, FieldKind::CmykPercent},
       {"yellow", 0, 100, FieldKind::CmykPercent},
       {"black", 0, 100, FieldKind::CmykPercent}}}},
    {"hvc",
     kHVCSpace,
     3,
     {{{"hue", 0, 360, FieldKind::HvcHue},
       {"value", 0, 100, FieldKind::Percent, 0.0f, true},
       {"chroma", 0, 100, FieldKind::Percent, 0.0f, true}}}},
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The number of a component token without its optional unit.
std::optional<double> ReadComponent(std::string_view token) {
    for (std::string_view unit : {"%", "°", "deg"})
        if (token.size() > unit.size() && token.ends_with(unit)) {
            token.remove_suffix(unit.size());
            break;
        }
    return ParseNumber(Trimmed(token));
}

std::string NumberText(double x) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The pieces of "a, b c" split on commas and blanks (empty pieces between
// commas count); the first four are kept, all are counted.
struct Parts {
    std::array<std::string_view, 4> piece;
    std::size_t count = 0;
};

Parts SplitComponents(std::string_view text) {
    Parts parts;
    const bool commas = text.find(',') != std::string_view::npos;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (end || (commas ? text[i] == ',' : IsBlank(text[i]))) {
            const std::string_view part = Trimmed(text.substr(start, i - start));
            if (commas || !part.empty()) {
                if (parts.count < parts.piece.size()) parts.piece[parts.count] = part;
                ++parts.count;
            }
            start = i + 1;
        }
    }
    return parts;
}

std::string RangeText(const Component& c) {
    return NumberText(c.minimum) + ".." + NumberText(c.maximum);
}

// Stored as the picker's field stores a typed number; the range is checked
// first so nothing is held silently.
std::optional<int16_t> StoreComponent(const Component& c, std::string_view token,
                                      std::string* error) {
    const std::optional<double> x = ReadComponent(token);
    if (!x) {
        *error = std::string(c.name) + " " + Quoted(Trimmed(token)) + " is not a number";
        if (token.empty()) *error = std::string(c.name) + " is missing";
        return std::nullopt;
    }
    if (*x < c.minimum || *x > c.maximum) {
        *error = std::string(c.name) + " " + NumberText(*x) + " is outside " + RangeText(c);
        return std::nullopt;
    }
    // An RGB field keeps the whole part of the number (in range by now), all
    // its rule does; this is the line a batch reads a million times.
    if (c.kind == FieldKind::RgbComponent) return static_cast<int16_t>(std::trunc(*x));
    if (c.keepsTenths)
        return static_cast<int16_t>(std::trunc(std::round(*x * 10.0) * 255.0 / 1000.0 + 0.5));
    return static_cast<int16_t>(TextToStored(c.kind, NumberText(*x), c.kindMaximum).stored);
}

std::optional<ColorRecord> ParseFunction(const Form& form, std::string_view inside,
                                         std::string* error) {
    const Parts parts = SplitComponents(inside);
    if (static_cast<int>(parts.count) != form.count) {
        *error = std::string(form.function) + "() takes " + std::to_string(form.count) +
                 " components, not " + std::to_string(parts.count);
        return std::nullopt;
    }
    int16_t c[4] = {0, 0, 0, 0};
    for (int i = 0; i < form.count; ++i) {
        const std::optional<int16_t> stored =
            StoreComponent(form.components[i], parts.piece[i], error);
        if (!stored) return std::nullopt;
        c[i] = *stored;
    }
    return ColorRecord(form.space, c[0], c[1], c[2], c[3]);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<ColorRecord> ParseHex(std::string_view digits, std::string* error) {
    for (char c : digits)
        if (HexDigit(c) < 0) {
            *error = "a hexadecimal colour has only the digits 0-9 and A-F";
            return std::nullopt;
        }
    int16_t rgb[3];
    if (digits.size() == 6) {
        for (int i = 0; i < 3; ++i)
            rgb[i] =
                static_cast<int16_t>(HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]));
    } else if (digits.size() == 3) {
        for (int i = 0; i < 3; ++i) rgb[i] = static_cast<int16_t>(HexDigit(digits[i]) * 17);
    } else {
        *error = "a hexadecimal colour has six digits, as #RRGGBB";
        return std::nullopt;
    }
    return ColorRecord(kRGBSpace, rgb[0], rgb[1], rgb[2]);
}

int FamilyIndex(std::string_view name) {
    for (int i = 0; i < 10; ++i) {
        std::string_view family = kMunsellFamilies[i];
        family.remove_suffix(1); // the trailing space
        if (EqualsIgnoringCase(name, family)) return i;
    }
    return -1;
}

bool IsLetter(char c) { return (Lower(c) >= 'a' && Lower(c) <= 'z'); }

// "5YR", "5 YR", "YR 5", "YR  5.00": the family index and the step text.
bool SplitMunsellHue(std::string_view hue, int* family, std::string_view* step) {
    hue = Trimmed(hue);
    if (hue.empty()) return false;
    std::size_t i = 0;
    if (IsLetter(hue.front())) {
        while (i < hue.size() && IsLetter(hue[i])) ++i;
        *family = FamilyIndex(hue.substr(0, i));
        *step = Trimmed(hue.substr(i));
    } else {
        std::size_t j = hue.size();
        while (j > 0 && IsLetter(hue[j - 1])) --j;
        *family = FamilyIndex(hue.substr(j));
        *step = Trimmed(hue.substr(0, j));
    }
    return *family >= 0;
}

// The picker's own form, family first as its Munsell fields show it.
std::optional<ColorRecord> ParsePickerMunsell(std::string_view text, std::string* error) {
    const std::size_t slash = text.rfind('/');
    std::size_t valueStart = slash == std::string_view::npos ? text.size() : slash;
    while (valueStart > 0 && !IsBlank(text[valueStart - 1])) --valueStart;
    const std::string_view hue = Trimmed(text.substr(0, valueStart));
    const std::string_view valueText = Trimmed(text.substr(
        valueStart, slash == std::string_view::npos ? std::string_view::npos : slash - valueStart));
    const std::string_view chromaText =
        slash == std::string_view::npos ? std::string_view() : Trimmed(text.substr(slash + 1));

    constexpr Component kValue{"Munsell value", 0, kMunsellValueMaximum, FieldKind::MunsellUnits,
                               kMunsellValueMaximum};
    constexpr Component kChroma{"Munsell chroma", 0, kMunsellChromaMaximum, FieldKind::MunsellUnits,
                                kMunsellChromaMaximum};
    int family = 0;
    std::string_view step;
    if (!SplitMunsellHue(hue, &family, &step)) {
        *error = "Munsell hue " + Quoted(hue) +
                 " is not a step and a family (R YR Y GY G BG B PB P RP), as 5YR";
        return std::nullopt;
    }
    const std::optional<double> x = step.empty() ? std::optional<double>() : ParseNumber(step);
    if (!x || *x < 0.0 || *x > 10.0) {
        *error = "Munsell hue step " + Quoted(step) + " is not a number in 0..10";
        return std::nullopt;
    }
    // The picker's own reading of its hue field: "YR  5.00".
    const std::string pickerText = std::string(kMunsellFamilies[family]) + " " + NumberText(*x);
    const auto hueByte =
        static_cast<int16_t>(TextToStored(FieldKind::MunsellHue, pickerText).stored);
    const std::optional<int16_t> value = StoreComponent(kValue, valueText, error);
    if (!value) return std::nullopt;
    const std::optional<int16_t> chroma = StoreComponent(kChroma, chromaText, error);
    if (!chroma) return std::nullopt;
    return ColorRecord(kHVCSpace, hueByte, *value, *chroma);
}

// To two decimals at most, for messages.
std::string Rounded(double x) { return NumberText(std::round(x * 100.0) / 100.0); }

// Standard notation, from the renotation data, to the nearest 8-bit sRGB
// colour; outside sRGB at the largest chroma it holds at that hue and value.
std::optional<ColorRecord> ParseExactMunsell(std::string_view text, std::string* error,
                                             MunsellReading* reading) {
    const std::optional<munsell::MunsellColour> colour = munsell::ParseNotation(text, error);
    if (!colour) return std::nullopt;
    const munsell::ColourOfNotation at = munsell::ColourOf(*colour);
    if (at.beyondLimit) {
        *error = "Munsell chroma " + Rounded(colour->chroma) +
                 " lies outside the real colours: the MacAdam limit at " +
                 munsell::HueText(colour->hue) + " " + Rounded(colour->value) + " is chroma " +
                 Rounded(at.chromaLimit);
        return std::nullopt;
    }
    const bool inSrgb = at.InSrgb();
    const munsell::MunsellColour converted = inSrgb ? *colour : munsell::IntoSrgb(*colour);
    const munsell::Rgb srgb = inSrgb ? at.srgb : munsell::ColourOf(converted).srgb;
    int16_t rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = static_cast<int16_t>(std::lround(std::clamp(srgb[i], 0.0, 1.0) * 255.0));
    if (reading) *reading = {true, *colour, at.extrapolated, inSrgb, converted};
    return ColorRecord(kRGBSpace, rgb[0], rgb[1], rgb[2]);
}

// "N 5/", "n5": a neutral, not a hue family.
bool StartsNeutral(std::string_view text) {
    return text.size() > 1 && Lower(text[0]) == 'n' && !IsLetter(text[1]);
}

std::optional<ColorRecord> ParseMunsell(std::string_view text, std::string* error,
                                        MunsellReading* reading) {
    if (text.find('/') == std::string_view::npos && !StartsNeutral(text)) {
        *error = "not a colour: use #RRGGBB, rgb(), hsb(), lab(), cmyk(), hvc() or Munsell "
                 "notation such as 5YR 5.2/10.4";
        return std::nullopt;
    }
    // Family first ("YR  5.00 ...") is the picker's form; "N" starts a neutral.
    if (IsLetter(text.front()) && !StartsNeutral(text)) return ParsePickerMunsell(text, error);
    return ParseExactMunsell(text, error, reading);
}

} // namespace

std::optional<ColorRecord> ParseColour(std::string_view text, std::string* error,
                                       MunsellReading* reading) {
    if (reading) *reading = {};
    text = Trimmed(text);
    if (text.empty()) {
        *error = "the colour is empty";
        return std::nullopt;
    }
    if (text.front() == '#') return ParseHex(text.substr(1), error);
    const std::size_t open = text.find('(');
    if (open != std::string_view::npos) {
        const std::string_view name = Trimmed(text.substr(0, open));
        if (text.back() != ')') {
            *error = "the closing parenthesis is missing";
            return std::nullopt;
        }
        const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
        for (const Form& form : kForms)
            if (EqualsIgnoringCase(name, form.function)) return ParseFunction(form, inside, error);
        *error = "unknown colour space " + Quoted(name) + " (rgb, hsb, lab, cmyk, hvc)";
        return std::nullopt;
    }
    if (text.size() == 6 &&
        text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos)
        return ParseHex(text, error);
    return ParseMunsell(text, error, reading);
}

} // namespace brindel
