/*
 * Prints and reads Munsell notation. On the printing side, HueText splits a hue number into a
 * family and a step counted in thousandths, and AppendNotation writes either hue, value and chroma
 * or the neutral form. On the reading side, ParseNotation splits at the last slash and takes the
 * last word before it as the value and everything before that as the hue. Each piece is checked in
 * turn; the first failure leaves a one-line reason in *error, with the user's text passed through
 * Shown or Quoted.
 */
#include "munsell/MunsellText.h"

#include <charconv>
#include <cmath>

namespace munsell {

namespace {

constexpr const char* kFamilies[] = {"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP"};

// Thousandths, as a whole number: the text's precision.
long long Thousandths(double x) { return std::llround(x * 1000.0); }

// "4.302", "5.25", "10": trailing zeros dropped.
void AppendThousandths(std::string& out, long long t) {
    // Twenty-four characters are enough for the whole part of any long long.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, t / 1000).ptr;
    out.append(digits, end);
    // The fraction is written digit by digit and stops once nothing is left: 4302 becomes "4.302",
    // 5250 becomes "5.25" and 10000 becomes "10".
    int fraction = static_cast<int>(t % 1000);
    if (fraction == 0) return;
    out += '.';
    for (int unit = 100; fraction != 0; unit /= 10) {
        out += static_cast<char>('0' + fraction / unit);
        fraction %= unit;
    }
}

// This is ASCII-only case folding, so the result does not depend on the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

int FamilyIndex(std::string_view name) {
    for (int i = 0; i < 10; ++i) {
        const std::string_view family = kFamilies[i];
        if (family.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size(); ++k)
            same = same && Lower(name[k]) == Lower(family[k]);
        if (same) return i;
    }
    return -1;
}

std::optional<double> Number(std::string_view text) {
    // from_chars does not accept a leading '+', so it is removed first; "inf" and "nan" parse but
    // are then refused by the isfinite check.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double x = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

// Text from the user as a message shows it: one line, not too long.
std::string Shown(std::string_view text) {
    // At most 40 characters are kept, and control bytes become '?' so a message stays on one line.
    constexpr std::size_t kShown = 40;
    std::string shown;
    for (char c : text.substr(0, kShown))
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return text.size() > kShown ? shown + "..." : shown;
}

std::string Quoted(std::string_view text) { return "\"" + Shown(text) + "\""; }

std::optional<double> Component(std::string_view text, const char* name, std::string* error) {
    const std::optional<double> x = Number(text);
    if (!x) {
        *error = text.empty() ? std::string(name) + " is missing"
                              : std::string(name) + " " + Quoted(text) + " is not a number";
        return std::nullopt;
    }
    if (*x < 0.0) {
        *error = std::string(name) + " " + Shown(text) + " is negative";
        return std::nullopt;
    }
    return x;
}

} // namespace

std::string HueText(double hue) {
    // A full circle is 100000 thousandths, with one family to each 10000. Hue 15 gives family 1
    // and step 5000, printed "5YR". Hue 20 gives step 0, which moves back to family 1 as step
    // 10000, printed "10YR". Hue 0 prints as "10RP".
    const long long t = Thousandths(WrappedHue(hue)) % 100000;
    int family = static_cast<int>(t / 10000);
    long long step = t - family * 10000LL;
    if (step == 0) {
        family = (family + 9) % 10;
        step = 10000;
    }
    std::string text;
    AppendThousandths(text, step);
    return text + kFamilies[family];
}

void AppendNotation(std::string& out, const MunsellColour& colour) {
    const long long chroma = Thousandths(colour.chroma);
    // The test is on the rounded chroma, so 0.0004 already prints as a neutral.
    if (chroma == 0) {
        out += "N ";
        AppendThousandths(out, Thousandths(colour.value));
        out += '/';
        return;
    }
    out += HueText(colour.hue);
    out += ' ';
    AppendThousandths(out, Thousandths(colour.value));
    out += '/';
    AppendThousandths(out, chroma);
}

std::string NotationText(const MunsellColour& colour) {
    std::string text;
    AppendNotation(text, colour);
    return text;
}

std::optional<MunsellColour> ParseNotation(std::string_view text, std::string* error) {
    text = Trimmed(text);
    // Without a slash, before is the whole text and chromaText stays empty; only a neutral gets
    // past that.
    const std::size_t slash = text.rfind('/');
    const std::string_view before = Trimmed(text.substr(0, std::min(slash, text.size())));
    const std::string_view chromaText =
        slash == std::string_view::npos ? std::string_view() : Trimmed(text.substr(slash + 1));
    // The value is the last word before the slash; "N5/" has no blank.
    std::size_t valueStart = before.size();
    while (valueStart > 0 && !IsBlank(before[valueStart - 1])) --valueStart;
    std::string_view hue = Trimmed(before.substr(0, valueStart));
    std::string_view valueText = before.substr(valueStart);
    // "N5/" is one word, so its leading N becomes the hue; a lone "N" is not split, because the
    // size must be above 1.
    if (hue.empty() && valueText.size() > 1 && Lower(valueText.front()) == 'n') {
        hue = valueText.substr(0, 1);
        valueText.remove_prefix(1);
    }
    const bool neutral = hue.size() == 1 && Lower(hue.front()) == 'n';
    // A neutral may drop the slash, so "N 5" is accepted.
    if (!neutral && slash == std::string_view::npos) {
        *error = "Munsell notation is a hue, a value and a chroma, as 5YR 5.2/10.4, or N 5/";
        return std::nullopt;
    }
    MunsellColour colour{0.0, 0.0, 0.0};
    if (!neutral) {
        // The trailing letters are the family and the rest is the step, trimmed so that "5 YR"
        // also reads. For example, "2.5YR" gives family 1 and step 2.5.
        std::size_t letters = hue.size();
        while (letters > 0 && IsLetter(hue[letters - 1])) --letters;
        const int family = FamilyIndex(hue.substr(letters));
        const std::string_view stepText = Trimmed(hue.substr(0, letters));
        if (family < 0 || stepText.empty()) {
            *error = "Munsell hue " + Quoted(hue) +
                     " is not a step and a family (R YR Y GY G BG B PB P RP), as 5YR";
            return std::nullopt;
        }
        const std::optional<double> step = Number(stepText);
        if (!step || *step < 0.0 || *step > 10.0) {
            *error = "Munsell hue step " + Quoted(stepText) + " is not a number in 0..10";
            return std::nullopt;
        }
        // The hue number is ten per family plus the step: 5YR gives 15 and 10R gives 10.
        colour.hue = WrappedHue(10.0 * family + *step);
    }
    const std::optional<double> value = Component(valueText, "Munsell value", error);
    if (!value) return std::nullopt;
    if (*value > 10.0) {
        *error = "Munsell value " + Shown(valueText) + " is outside 0..10";
        return std::nullopt;
    }
    colour.value = *value;
    // Chroma is always read for a chromatic colour, but for a neutral only when text follows the
    // slash, and then it must be 0.
    if (!chromaText.empty() || !neutral) {
        const std::optional<double> chroma = Component(chromaText, "Munsell chroma", error);
        if (!chroma) return std::nullopt;
        if (neutral && *chroma != 0.0) {
            *error = "a neutral (N) has no chroma";
            return std::nullopt;
        }
        colour.chroma = *chroma;
    }
    return colour;
}

} // namespace munsell
