// The text swatch formats: lines, GIMP palette, CSS and JSON.
#include "ColourForms.h"
#include "ExportFormats.h"
#include "TextEncoding.h"

#include <cstdio>

namespace brindel {

namespace {

// Names go on one line in every text format.
std::string OneLine(std::string_view text) {
    std::string out;
    // Tabs are replaced too, since the GPL lines separate the name with a tab.
    for (char c : text) out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    return out;
}

// A CSS identifier part: letters and digits kept (lower-cased), runs of
// anything else become one "-".
std::string Slug(std::string_view text) {
    std::string slug;
    for (char c : text) {
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) {
            slug += lower;
        } else if (!slug.empty() && slug.back() != '-') {
            // Runs of other characters collapse into one "-", and any before the first letter or
            // digit are dropped: "Warm Tones 2" becomes "warm-tones-2". Non-ASCII bytes count as
            // separators.
            slug += '-';
        }
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    // A title with no letters or digits still gives the valid part "colour".
    return slug.empty() ? "colour" : slug;
}

std::string CssComment(std::string_view text) {
    std::string out = OneLine(text);
    for (std::size_t at; (at = out.find("*/")) != std::string::npos;) out.replace(at, 2, "* /");
    return out;
}

} // namespace

std::string EncodeLines(const SwatchList& list) {
    std::string out;
    // One hex and name per line, two spaces apart.
    for (const Swatch& s : list.swatches) out += HexOf(s.rgb) + "  " + OneLine(s.name) + "\n";
    return out;
}

std::string EncodeGpl(const SwatchList& list) {
    std::string out = "GIMP Palette\nName: " + OneLine(list.title) +
                      "\nColumns: " + std::to_string(list.columns) + "\n#\n";
    for (const Swatch& s : list.swatches) {
        char numbers[16];
        // Each channel is right-aligned in three places, e.g. " 40 200   0".
        std::snprintf(numbers, sizeof numbers, "%3d %3d %3d", ColorByte(s.rgb, 0),
                      ColorByte(s.rgb, 1), ColorByte(s.rgb, 2));
        out += std::string(numbers) + "\t" + OneLine(s.name) + "\n";
    }
    return out;
}

std::string EncodeCss(const SwatchList& list) {
    const std::string prefix = "--" + Slug(list.title) + "-";
    std::string out = "/* " + CssComment(list.title) + " */\n:root {\n";
    int n = 1;
    for (const Swatch& s : list.swatches) {
        std::string hex = HexOf(s.rgb);
        // Lower-cases the hex digits A to F.
        for (char& c : hex) c = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
        // Properties are numbered from 1 in list order under the title's slug: title "Warm" gives
        // --warm-1, --warm-2.
        out += "  " + prefix + std::to_string(n++) + ": " + hex + "; /* " + CssComment(s.name) +
               " */\n";
    }
    return out + "}\n";
}

std::string EncodeJson(const SwatchList& list) {
    std::string out = "{\n  \"name\": " + JsonString(list.title) + ",\n  \"colours\": [";
    bool first = true;
    for (const Swatch& s : list.swatches) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "    {\"name\": " + JsonString(s.name) + ", \"hex\": \"" + HexOf(s.rgb) +
               "\", \"rgb\": [" + std::to_string(ColorByte(s.rgb, 0)) + ", " +
               std::to_string(ColorByte(s.rgb, 1)) + ", " + std::to_string(ColorByte(s.rgb, 2)) +
               "]}";
    }
    // An empty list closes as "colours": [] on the same line.
    return out + (first ? "]\n}\n" : "\n  ]\n}\n");
}

} // namespace brindel
