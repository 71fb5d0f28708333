/*
 * Reads the text of one colour into a ColorRecord, plus the numbers as typed and an alpha where
 * the form carries them. ParseTypedColour strips a byte-order mark, line ends and a printed note,
 * then chooses a reader by shape. A leading '#' goes to ParseHex. A name before '(' selects a Form
 * from kForms for ParseFunction. A CSS name becomes its packed RGB, and six bare hex digits go to
 * ParseHex. Anything else goes to the Munsell readers. ParseFunction checks each component against
 * its Component range, then either stores HVC components as the picker's fields do or keeps the
 * doubles and rounds them to a record in RecordOf.
 */
#include "ColourText.h"

#include "Arguments.h"
#include "CssColourMath.h"

#include "colour/FieldKind.h"
#include "colour/MunsellNotation.h"
#include "munsell/MunsellConversion.h"
#include "munsell/MunsellText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace brindel {

namespace {

// One component: its name for messages, its range, the picker field kind
// that stores a typed number of it (HVC), and what 100% of it is where a
// percentage means a share of the range (0 where "%" is only its unit).
struct Component {
    const char* name;
    double minimum;
    double maximum;
    FieldKind kind;
    // For rgb() this is 255, so "50%" reads as 127.5; at 0 a trailing "%" leaves the number as
    // typed.
    double percentOf = 0.0;
    // Passed to TextToStored as the field's maximum when the component is stored as a picker field
    // would store it.
    float kindMaximum = 0.0f;
    bool keepsTenths = false; // a percentage read to a tenth, not cut to a whole number
};

// Only the first count entries of components are read; the rest stay default.
struct Form {
    const char* function; // "rgb", ...
    int32_t space;
    int count;
    std::array<Component, 4> components;
    bool alpha = false; // a CSS form: an alpha may follow, after "/" or as one more component
};

constexpr Component kRed{"red", 0, 255, FieldKind::RgbComponent, 255.0};
constexpr Component kGreen{"green", 0, 255, FieldKind::RgbComponent, 255.0};
constexpr Component kBlue{"blue", 0, 255, FieldKind::RgbComponent, 255.0};
// percentOf is 0, so "30%" on a hue still reads 30, exactly as "30deg" or "30°" would.
constexpr Component kHue{"hue", 0, 360, FieldKind::HsbHue};
constexpr Component kSaturation{"saturation", 0, 100, FieldKind::Percent};
constexpr Component kLightness{"lightness", 0, 100, FieldKind::Percent};
// Range 0..1 with 100% meaning 1, so "50%" reads 0.5 and the percent range checked is 0..100%.
constexpr Component kOkLightness{"L", 0, 1, FieldKind::Percent, 1.0};
// 100% means 0.4 while the range runs to 0.5, so the percent range checked is 0..125%, and "100%"
// reads 0.4.
constexpr Component kOkChroma{"chroma", 0, 0.5, FieldKind::Percent, 0.4};

// Looked up by case-insensitive function name. rgb/rgba and hsl/hsla are identical rows, so either
// name takes an optional alpha; hsb, hsv, cmyk and hvc take none.
constexpr Form kForms[] = {
    {"rgb", kRGBSpace, 3, {{kRed, kGreen, kBlue}}, true},
    {"rgba", kRGBSpace, 3, {{kRed, kGreen, kBlue}}, true},
    {"hsb", kHSBSpace, 3, {{kHue, kSaturation, {"brightness", 0, 100, FieldKind::Percent}}}},
    {"hsv", kHSBSpace, 3, {{kHue, kSaturation, {"value", 0, 100, FieldKind::Percent}}}},
    {"hsl", kHslForm, 3, {{kHue, kSaturation, kLightness}}, true},
    {"hsla", kHslForm, 3, {{kHue, kSaturation, kLightness}}, true},
    {"hwb",
     kHwbForm,
     3,
     {{kHue, {"whiteness", 0, 100, FieldKind::Percent}, {"blackness", 0, 100, FieldKind::Percent}}},
     true},
    {"lab",
     kLabSpace,
     3,
     {{{"L", 0, 100, FieldKind::Percent},
       {"a", -128, 127, FieldKind::LabAxis},
       {"b", -128, 127, FieldKind::LabAxis}}},
     true},
    {"lch",
     kLchForm,
     3,
     {{{"L", 0, 100, FieldKind::Percent}, {"chroma", 0, 230, FieldKind::Percent, 150.0}, kHue}},
     true},
    {"oklab",
     kOklabForm,
     3,
     {{kOkLightness,
       {"a", -0.5, 0.5, FieldKind::Percent, 0.4},
       {"b", -0.5, 0.5, FieldKind::Percent, 0.4}}},
     true},
    {"oklch", kOklchForm, 3, {{kOkLightness, kOkChroma, kHue}}, true},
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
       {"value", 0, 100, FieldKind::Percent, 0.0, 0.0f, true},
       {"chroma", 0, 100, FieldKind::Percent, 0.0, 0.0f, true}}}},
};

// ASCII only: bytes outside A-Z, including those of "°", pass unchanged.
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
struct ComponentNumber {
    double x;
    bool percent;
};

// A unit is removed only when the token is longer than it, so a lone "%" stays and fails as a
// number. Only "%" marks a percentage; "°" and "deg" are dropped as units. "50 %" becomes "50 "
// and is trimmed before parsing.
std::optional<ComponentNumber> ReadComponent(std::string_view token) {
    bool percent = false;
    for (std::string_view unit : {"%", "°", "deg"})
        if (token.size() > unit.size() && token.ends_with(unit)) {
            token.remove_suffix(unit.size());
            percent = unit == "%";
            break;
        }
    const std::optional<double> x = ParseNumber(Trimmed(token));
    if (!x) return std::nullopt;
    return ComponentNumber{*x, percent};
}

// to_chars gives the shortest text that reads back to the same double, so 127.5 prints as "127.5".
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

// If any comma appears, only commas separate and empty pieces count: "1,,3" is three pieces with
// an empty middle, and "1 2, 3" is two. Without commas, runs of blanks separate and empty pieces
// are skipped. The loop runs to i == size to close the last piece, and count keeps rising past
// four so a wrong count can be reported.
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

// The component's number in its range; where a percentage is a share of
// the range (rgb() as in CSS, the CSS forms' chroma and a, b), it is
// scaled. Nothing, with the reason, otherwise.
std::optional<double> RangedComponent(const Component& c, std::string_view token,
                                      std::string* error) {
    const std::optional<ComponentNumber> n = ReadComponent(token);
    if (!n) {
        *error = std::string(c.name) + " " + Quoted(Trimmed(token)) + " is not a number";
        // An empty token, as between two commas, replaces the not-a-number message with "missing".
        if (token.empty()) *error = std::string(c.name) + " is missing";
        return std::nullopt;
    }
    // Example: rgb "50%" gives scale 100/255, so the range checked is 0..100 and 50 returns as
    // 127.5. For oklch chroma "100%", the scale is 250, the range is 0..125 and the result is 0.4.
    const bool share = n->percent && c.percentOf > 0.0;
    const double scale = share ? 100.0 / c.percentOf : 1.0;
    const double minimum = c.minimum * scale, maximum = c.maximum * scale;
    if (n->x < minimum || n->x > maximum) {
        const char* unit = share ? "%" : "";
        *error = std::string(c.name) + " " + NumberText(n->x) + unit + " is outside " +
                 NumberText(minimum) + ".." + NumberText(maximum) + unit;
        return std::nullopt;
    }
    return n->x / scale;
}

// Stored as the picker's field stores a typed number; the range is checked
// first so nothing is held silently.
std::optional<int16_t> StoreComponent(const Component& c, std::string_view token,
                                      std::string* error) {
    const std::optional<double> x = RangedComponent(c, token, error);
    if (!x) return std::nullopt;
    // hvc() keeps a tenth of a percent, as brindel prints it.
    if (c.keepsTenths)
        return static_cast<int16_t>(std::trunc(std::round(*x * 10.0) * 255.0 / 1000.0 + 0.5));
    // Other kinds pass the number's text to TextToStored, as though it had been typed into that
    // picker field.
    return static_cast<int16_t>(TextToStored(c.kind, NumberText(*x), c.kindMaximum).stored);
}

int16_t NearestByte(double x) { return static_cast<int16_t>(std::clamp(std::lround(x), 0L, 255L)); }

ColorRecord RgbRecordOf(const Srgb& rgb) {
    return ColorRecord(kRGBSpace, NearestByte(rgb.r * 255.0), NearestByte(rgb.g * 255.0),
                       NearestByte(rgb.b * 255.0));
}

// The record nearest to exact numbers: each rounded to its byte (the CSS
// forms through sRGB, lch() through Lab).
ColorRecord RecordOf(const TypedNumbers& n) {
    if (const std::optional<Srgb> rgb = PlainSrgbOf(n)) return RgbRecordOf(*rgb);
    if (n.space == kLchForm) return RecordOf(LabOfLch(n));
    const auto& v = n.v;
    switch (n.space) {
    case kHSBSpace:
        // Hue is in 0..360, so lround is non-negative and % 360 stores 360 as 0. Saturation 50%
        // gives 127.5, which stores as 128.
        return ColorRecord(kHSBSpace, static_cast<int16_t>(std::lround(v[0]) % 360),
                           NearestByte(v[1] * 255.0 / 100.0), NearestByte(v[2] * 255.0 / 100.0));
    case kLabSpace:
        // L maps 0..100 onto 0..255, and a and b are offset by 128, so -128..127 maps to 0..255.
        return ColorRecord(kLabSpace, NearestByte(v[0] * 255.0 / 100.0), NearestByte(v[1] + 128.0),
                           NearestByte(v[2] + 128.0));
    case kCMYKSpace:
        // Ink is stored inverted: 62% gives 158.1, which rounds to 158 and stores as 97.
        return ColorRecord(kCMYKSpace,
                           static_cast<int16_t>(255 - NearestByte(v[0] * 255.0 / 100.0)),
                           static_cast<int16_t>(255 - NearestByte(v[1] * 255.0 / 100.0)),
                           static_cast<int16_t>(255 - NearestByte(v[2] * 255.0 / 100.0)),
                           static_cast<int16_t>(255 - NearestByte(v[3] * 255.0 / 100.0)));
    // RGB arrives already on 0..255, with any percentage scaled by RangedComponent.
    default: return ColorRecord(kRGBSpace, NearestByte(v[0]), NearestByte(v[1]), NearestByte(v[2]));
    }
}

// An alpha: 0..1, or 0..100%.
std::optional<double> ReadAlpha(std::string_view token, std::string* error) {
    // percentOf 1 makes "50%" and "0.5" both read 0.5.
    constexpr Component kAlpha{"alpha", 0, 1, FieldKind::Percent, 1.0};
    return RangedComponent(kAlpha, Trimmed(token), error);
}

std::optional<TypedColour> ParseFunction(const Form& form, std::string_view inside,
                                         std::string* error) {
    // CSS: "rgb(255 128 0 / 50%)", or the alpha as one more component.
    std::optional<std::string_view> alphaText;
    // Only forms taking an alpha split at the first '/'. Elsewhere the slash stays inside a
    // component and fails there.
    if (const std::size_t slash = inside.find('/'); form.alpha && slash != std::string_view::npos) {
        alphaText = inside.substr(slash + 1);
        inside = inside.substr(0, slash);
    }
    Parts parts = SplitComponents(inside);
    // Example: "rgba(255,0,0,0.5)" splits into four pieces, and the fourth becomes the alpha. This
    // happens only when no "/" already gave one.
    if (form.alpha && !alphaText && static_cast<int>(parts.count) == form.count + 1) {
        alphaText = parts.piece[form.count];
        parts.count = form.count;
    }
    if (static_cast<int>(parts.count) != form.count) {
        *error = std::string(form.function) + "() takes " + std::to_string(form.count) +
                 " components, not " + std::to_string(parts.count);
        return std::nullopt;
    }
    // The HVC model holds bytes: its numbers are read as the picker's fields read them.
    if (form.space == kHVCSpace) {
        int16_t c[4] = {0, 0, 0, 0};
        for (int i = 0; i < form.count; ++i) {
            const std::optional<int16_t> stored =
                StoreComponent(form.components[i], parts.piece[i], error);
            if (!stored) return std::nullopt;
            c[i] = *stored;
        }
        return TypedColour{ColorRecord(form.space, c[0], c[1], c[2], c[3]), std::nullopt,
                           std::nullopt};
    }
    // Doubles are kept as typed for TypedColour.numbers, and RecordOf derives the bytes. Every
    // component is checked before the alpha, so a component error is reported first.
    TypedNumbers numbers{form.space, {0.0, 0.0, 0.0, 0.0}};
    for (int i = 0; i < form.count; ++i) {
        const std::optional<double> x = RangedComponent(form.components[i], parts.piece[i], error);
        if (!x) return std::nullopt;
        numbers.v[i] = *x;
    }
    TypedColour colour{RecordOf(numbers), numbers, std::nullopt};
    if (alphaText) {
        colour.alpha = ReadAlpha(*alphaText, error);
        if (!colour.alpha) return std::nullopt;
    }
    return colour;
}

// What convert prints after a colour (a CMYK colour's gamut verdict, a
// name's difference): read back, it says nothing more.
std::string_view WithoutNote(std::string_view text) {
    // A verdict is dropped only when what precedes it ends in ')', so "cmyk(0%,62%,100%,0%)  in
    // the CMYK gamut" reads back as the cmyk() text alone.
    for (std::string_view verdict :
         {"in the CMYK gamut", "outside the CMYK gamut", "CMYK gamut unknown"}) {
        if (!text.ends_with(verdict)) continue;
        const std::string_view before = Trimmed(text.substr(0, text.size() - verdict.size()));
        if (before.ends_with(')')) return before;
    }
    // Everything from the name note onward is cut, but only when the text ends in ')'.
    if (const std::size_t note = text.find(kNameNoteStart);
        note != std::string_view::npos && text.ends_with(')'))
        return Trimmed(text.substr(0, note));
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<TypedColour> ParseHex(std::string_view digits, std::string* error) {
    // Every digit is checked first, so the arithmetic below never sees HexDigit's -1.
    for (char c : digits)
        if (HexDigit(c) < 0) {
            *error = "a hexadecimal colour has only the digits 0-9 and A-F";
            return std::nullopt;
        }
    // #RGB and #RGBA have a digit a channel, #RRGGBB and #RRGGBBAA two.
    int16_t channel[4] = {0, 0, 0, 255};
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        *error = "a hexadecimal colour has six digits, as #RRGGBB (or 3, 4 or 8)";
        return std::nullopt;
    }
    const bool wide = n >= 6;
    // Short forms repeat each digit by multiplying by 17: "F" gives 255 and "8" gives 136. Wide
    // forms pair digits: "FF8000" gives 255, 128, 0.
    for (std::size_t i = 0; i < (wide ? n / 2 : n); ++i)
        channel[i] =
            static_cast<int16_t>(wide ? HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1])
                                      : HexDigit(digits[i]) * 17);
    const TypedNumbers numbers{kRGBSpace,
                               {double(channel[0]), double(channel[1]), double(channel[2]), 0.0}};
    TypedColour colour{ColorRecord(kRGBSpace, channel[0], channel[1], channel[2]), numbers,
                       std::nullopt};
    // Eight digits ending "80" give an alpha of 128/255, about 0.502.
    if (n == 4 || n == 8) colour.alpha = channel[3] / 255.0;
    return colour;
}

int FamilyIndex(std::string_view name) {
    for (int i = 0; i < 10; ++i) {
        std::string_view family = kMunsellFamilies[i];
        // Each family is compared without its last character, so "YR" matches in any case. A name
        // matching none returns -1.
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
    // Splits at the last '/'. The value is the blank-free run just before it, the hue is
    // everything before that, and the chroma follows. For "YR  5.00 5.2/10.4" that gives hue "YR
    // 5.00", value "5.2" and chroma "10.4".
    const std::size_t slash = text.rfind('/');
    std::size_t valueStart = slash == std::string_view::npos ? text.size() : slash;
    while (valueStart > 0 && !IsBlank(text[valueStart - 1])) --valueStart;
    const std::string_view hue = Trimmed(text.substr(0, valueStart));
    const std::string_view valueText = Trimmed(text.substr(
        valueStart, slash == std::string_view::npos ? std::string_view::npos : slash - valueStart));
    const std::string_view chromaText =
        slash == std::string_view::npos ? std::string_view() : Trimmed(text.substr(slash + 1));

    constexpr Component kValue{"Munsell value",         0,   kMunsellValueMaximum,
                               FieldKind::MunsellUnits, 0.0, kMunsellValueMaximum};
    constexpr Component kChroma{"Munsell chroma",        0,   kMunsellChromaMaximum,
                                FieldKind::MunsellUnits, 0.0, kMunsellChromaMaximum};
    int family = 0;
    std::string_view step;
    if (!SplitMunsellHue(hue, &family, &step)) {
        *error = "Munsell hue " + Quoted(hue) +
                 " is not a step and a family (R YR Y GY G BG B PB P RP), as 5YR";
        return std::nullopt;
    }
    // An empty step (as in "YR 5.2/10.4" read this way) is rejected here, along with any step
    // outside 0..10.
    const std::optional<double> x = step.empty() ? std::optional<double>() : ParseNumber(step);
    if (!x || *x < 0.0 || *x > 10.0) {
        *error = "Munsell hue step " + Quoted(step) + " is not a number in 0..10";
        return std::nullopt;
    }
    // The picker's own reading of its hue field: "YR  5.00".
    const std::string pickerText = std::string(kMunsellFamilies[family]) + " " + NumberText(*x);
    const auto hueByte =
        static_cast<int16_t>(TextToStored(FieldKind::MunsellHue, pickerText).stored);
    // Value and chroma are range-checked in RangedComponent before TextToStored stores them in
    // Munsell units. An empty chroma, as in "YR 5 5/", reports "Munsell chroma is missing".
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
    // A chroma beyond the MacAdam limit is refused outright rather than reduced, and the limit is
    // quoted in the message.
    if (at.beyondLimit) {
        *error = "Munsell chroma " + Rounded(colour->chroma) +
                 " lies outside the real colours: the MacAdam limit at " +
                 munsell::HueText(colour->hue) + " " + Rounded(colour->value) + " is chroma " +
                 Rounded(at.chromaLimit);
        return std::nullopt;
    }
    const bool inSrgb = at.InSrgb();
    // Outside sRGB, IntoSrgb supplies the notation at the same hue and value, which is converted
    // again. When inside, converted equals the input.
    const munsell::MunsellColour converted = inSrgb ? *colour : munsell::IntoSrgb(*colour);
    const munsell::Rgb srgb = inSrgb ? at.srgb : munsell::ColourOf(converted).srgb;
    int16_t rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = static_cast<int16_t>(std::lround(std::clamp(srgb[i], 0.0, 1.0) * 255.0));
    // Reports the notation as read, whether chroma was extrapolated, and what was converted.
    if (reading) *reading = {true, *colour, at.extrapolated, inSrgb, converted};
    return ColorRecord(kRGBSpace, rgb[0], rgb[1], rgb[2]);
}

// "N 5/", "n5": a neutral, not a hue family.
bool StartsNeutral(std::string_view text) {
    // True for "N 5/" and "n5". False for "N" alone and for words such as "Navy", whose second
    // character is a letter.
    return text.size() > 1 && Lower(text[0]) == 'n' && !IsLetter(text[1]);
}

std::optional<ColorRecord> ParseMunsell(std::string_view text, std::string* error,
                                        MunsellReading* reading) {
    // Without a slash, only a neutral can be Munsell. A bare word that is no CSS name ends on this
    // general message. The caller guarantees text is not empty.
    if (text.find('/') == std::string_view::npos && !StartsNeutral(text)) {
        *error = "not a colour: use #RRGGBB, a CSS name, rgb(), hsl(), lab(), oklch(), cmyk(), "
                 "hvc() or Munsell notation such as 5YR 5.2/10.4";
        return std::nullopt;
    }
    // Family first ("YR  5.00 ...") is the picker's form; "N" starts a neutral.
    if (IsLetter(text.front()) && !StartsNeutral(text)) return ParsePickerMunsell(text, error);
    return ParseExactMunsell(text, error, reading);
}

} // namespace

std::optional<Srgb> PlainSrgbOf(const TypedNumbers& n) {
    const auto& v = n.v;
    switch (n.space) {
    // Percentages become fractions: hsl(30, 100%, 50%) passes 30, 1.0 and 0.5.
    case kHslForm: return SrgbOfHsl(v[0], v[1] / 100.0, v[2] / 100.0);
    case kHwbForm: return SrgbOfHwb(v[0], v[1] / 100.0, v[2] / 100.0);
    case kOklabForm: return SrgbOfOklab(v[0], v[1], v[2]);
    case kOklchForm: {
        double a = 0.0, b = 0.0;
        // Chroma and hue become Oklab a and b, and L passes through.
        CartesianOf({v[0], v[1], v[2]}, &a, &b);
        return SrgbOfOklab(v[0], a, b);
    }
    default: return std::nullopt;
    }
}

TypedNumbers LabOfLch(const TypedNumbers& lch) {
    double a = 0.0, b = 0.0;
    CartesianOf({lch.v[0], lch.v[1], lch.v[2]}, &a, &b);
    // L is kept, chroma and hue become a and b, and the unused fourth number is 0.
    return {kLabSpace, {lch.v[0], a, b, 0.0}};
}

namespace {

std::optional<TypedColour> ParseMunsellColour(std::string_view text, std::string* error,
                                              MunsellReading* reading) {
    const std::optional<ColorRecord> record = ParseMunsell(text, error, reading);
    if (!record) return std::nullopt;
    // Munsell text gives a record only, with no typed numbers or alpha.
    return TypedColour{*record, std::nullopt, std::nullopt};
}

} // namespace

std::optional<ColorRecord> ParseColour(std::string_view text, std::string* error,
                                       MunsellReading* reading) {
    const std::optional<TypedColour> colour = ParseTypedColour(text, error, reading);
    if (!colour) return std::nullopt;
    return colour->record;
}

std::optional<TypedColour> ParseTypedColour(std::string_view text, std::string* error,
                                            MunsellReading* reading) {
    // Cleared first, so any non-Munsell text leaves read false.
    if (reading) *reading = {};
    // A line from a file may start with a byte-order mark and end in CR LF.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    // The note is matched against the trimmed end, so trailing blanks after a verdict do not stop
    // its removal.
    text = WithoutNote(Trimmed(text));
    if (text.empty()) {
        *error = "the colour is empty";
        return std::nullopt;
    }
    if (text.front() == '#') return ParseHex(text.substr(1), error);
    // Any '(' means a function form. The text must end in ')', and inside excludes both
    // parentheses: "rgb(1,2,3)" gives "1,2,3".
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
        *error = "unknown colour space " + Quoted(name) +
                 " (rgb, hsb, hsl, hwb, lab, lch, oklab, oklch, cmyk, hvc)";
        return std::nullopt;
    }
    if (const std::optional<uint32_t> named = CssColourNamed(text)) {
        // The name's colour is packed as 0xRRGGBB. Its bytes are kept as typed numbers on 0..255,
        // the same units rgb() uses.
        const Srgb rgb{(*named >> 16) / 255.0, ((*named >> 8) & 0xFF) / 255.0,
                       (*named & 0xFF) / 255.0};
        const TypedNumbers numbers{kRGBSpace, {rgb.r * 255.0, rgb.g * 255.0, rgb.b * 255.0, 0.0}};
        return TypedColour{RgbRecordOf(rgb), numbers, std::nullopt};
    }
    // Exactly six hex digits without '#' read as hex. Other bare lengths, such as "F80", fall
    // through to Munsell and fail there.
    if (text.size() == 6 &&
        text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos)
        return ParseHex(text, error);
    return ParseMunsellColour(text, error, reading);
}

} // namespace brindel
