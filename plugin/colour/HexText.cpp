/*
 * Converts colours to six-digit upper-case hexadecimal text and back: writing clamps each
 * component to 0..255 and emits two digits, while reading cuts the input to six characters, then
 * skips blanks, one sign and a "0x" prefix before gathering digits.
 */
#include "colour/HexText.h"

#include "colour/ColorRecord.h"

#include <algorithm>

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// Answers the digit's value, or -1 for any other character, which ends the digit loop.
int32_t HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

} // namespace

std::string HexText(int32_t red, int32_t green, int32_t blue) {
    std::string text;
    for (int32_t c : {red, green, blue}) {
        const int32_t v = std::clamp(c, 0, 255);
        text += kDigits[v >> 4];
        text += kDigits[v & 15];
    }
    return text;
}

std::string HexText(const ColorRecord& color) {
    int16_t rgb[4];
    color.ConvertTo(kRGBSpace, rgb, nullptr);
    return HexText(rgb[0], rgb[1], rgb[2]);
}

std::optional<RgbColor> ReadHexText(std::string_view text) {
    // The cut comes first, so blanks, sign and prefix count toward the six: "  0xFF" keeps all of
    // "FF", but "   0x12345" reads only "0x1".
    text = text.substr(0, std::min<std::size_t>(text.size(), 6));
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // The prefix is skipped only when a digit follows, so "0x" alone reads the "0" and stops at
    // "x".
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        i + 2 < text.size() && HexDigit(text[i + 2]) >= 0)
        i += 2;
    uint32_t n = 0;
    bool any = false;
    for (; i < text.size() && HexDigit(text[i]) >= 0; ++i) {
        n = n << 4 | static_cast<uint32_t>(HexDigit(text[i]));
        any = true;
    }
    // Text with no digits reads as black, not as nothing.
    if (!any) return PackColor(0, 0, 0);
    // A negative number lies outside the 24 bits of a colour.
    if (negative && n != 0) return std::nullopt;
    return PackColor(static_cast<int32_t>(n >> 16), static_cast<int32_t>(n >> 8),
                     static_cast<int32_t>(n));
}
