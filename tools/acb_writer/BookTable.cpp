/*
 * Turns a tab-separated book table into a Book, one line at a time. SplitTabs cuts each line into
 * fields, and the first field names what the line sets. ParseNumber, ParseHex and InkByte check
 * and convert the values, and the LabBytes functions turn sRGB or Lab input into Lab bytes.
 * Numbers, the colour type and colours go into book as their lines are read, while text fields are
 * held until MakeBook runs at the end. A type line must come before any colour line, because each
 * colour is checked against the type set so far.
 */
#include "BookTable.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "LabBytes.h"

namespace acb {
namespace {

// Always yields at least one field, and each tab ends a field: "a\t\tb" gives "a", "", "b", and a
// trailing tab gives an empty last field. For the last field, tab is npos and substr takes the
// rest.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// The character check still lets through strings such as "1-2" or ".". strtod stops early on
// these, so end is not at the terminator and they fail; a value counts only when strtod consumes
// all of it and it lies within lo..hi.
bool ParseNumber(const std::string& s, double lo, double hi, double& out) {
    // A plain decimal number: no spaces, no hexadecimal or exponent forms.
    if (s.empty() || s.find_first_not_of("0123456789+-.") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && out >= lo && out <= hi;
}

bool ParseHex(const std::string& s, uint32_t& out) {
    // Exactly six hexadecimal digits: strtoul alone would take a sign or spaces.
    if (s.size() != 6 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    char* end = nullptr;
    out = static_cast<uint32_t>(std::strtoul(s.c_str(), &end, 16));
    return end && *end == '\0';
}

// Books store ink inverted, so 0 % becomes 255 and 100 % becomes 0. For 50 %, lround(127.5) is
// 128, which gives byte 127.
uint8_t InkByte(double percent) {
    return static_cast<uint8_t>(255 - std::lround(percent * 255.0 / 100.0));
}

} // namespace

bool ParseBookTable(const std::string& text, Book& book, std::string& error) {
    std::string key = "book", title, prefix, postfix, description;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Every error return goes through this, which prefixes the 1-based number of the current line,
    // counting blank and comment lines.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Drops a trailing CR so that tables saved with CRLF line ends parse like LF ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = SplitTabs(line);
        const std::string& kind = f[0];
        const std::string arg = f.size() > 1 ? f[1] : std::string();
        double n = 0;
        // A repeated text or number line overwrites the earlier value, while colour and blank
        // lines append to book.colors in table order.
        if (kind == "book") key = arg;
        else if (kind == "title") title = arg;
        else if (kind == "prefix") prefix = arg;
        else if (kind == "postfix") postfix = arg;
        else if (kind == "description") description = arg;
        else if (kind == "identifier" || kind == "page-size" || kind == "page-key") {
            if (!ParseNumber(arg, 0, 65535, n)) return fail("a number 0..65535 is expected");
            // ParseNumber has already limited the value to 0..65535, so the cast only drops a
            // fraction: "12.7" stores 12.
            const auto v = static_cast<uint16_t>(n);
            (kind == "identifier"  ? book.identifier
             : kind == "page-size" ? book.pageSize
                                   : book.pageKeyOffset) = v;
        } else if (kind == "type") {
            if (arg == "rgb") book.colorType = kRgb;
            else if (arg == "cmyk") book.colorType = kCmyk;
            else if (arg == "lab") book.colorType = kLab;
            else return fail("type must be rgb, cmyk or lab");
        } else if (kind == "blank") {
            // A placeholder is a default BookColor and still takes its place in the colour order.
            book.colors.push_back({});
        } else if (kind == "srgb" || kind == "cmyk" || kind == "lab") {
            // The counts include the kind field itself: srgb has name, code and hex; cmyk adds
            // four ink fields after name and code; lab adds L, a and b.
            const size_t want = kind == "srgb" ? 4 : kind == "cmyk" ? 7 : 6;
            if (f.size() != want)
                return fail(kind + " takes " + std::to_string(want - 1) + " fields");
            BookColor c;
            c.name = Utf8ToUtf16(f[1]);
            if (c.name.empty()) return fail("a colour needs a name");
            c.code = f[2] == "-" ? std::string() : f[2];
            if (kind == "srgb") {
                uint32_t rgb = 0;
                if (!ParseHex(f[3], rgb)) return fail("RRGGBB expected");
                // For example, "ff8000" gives r 255, g 128 and b 0.
                const auto r = static_cast<uint8_t>(rgb >> 16), g = static_cast<uint8_t>(rgb >> 8),
                           b = static_cast<uint8_t>(rgb);
                // On an srgb line, a "-" code becomes the hex text exactly as written, so "FF8000"
                // keeps its case.
                if (f[2] == "-") c.code = f[3];
                if (book.colorType == kRgb) c.components = {r, g, b, 0};
                else if (book.colorType == kLab) {
                    const auto lab = SrgbToLabBytes(r, g, b);
                    c.components = {lab[0], lab[1], lab[2], 0};
                } else return fail("srgb colours need an rgb or lab book");
            } else if (kind == "cmyk") {
                if (book.colorType != kCmyk) return fail("cmyk colours need a cmyk book");
                for (size_t i = 0; i < 4; ++i) {
                    if (!ParseNumber(f[3 + i], 0, 100, n))
                        return fail("ink percentages 0..100 expected");
                    c.components[i] = InkByte(n);
                }
            } else {
                if (book.colorType != kLab) return fail("lab colours need a lab book");
                double L = 0, a = 0, b = 0;
                if (!ParseNumber(f[3], 0, 100, L) || !ParseNumber(f[4], -128, 127, a) ||
                    !ParseNumber(f[5], -128, 127, b))
                    return fail("L 0..100, a and b -128..127 expected");
                const auto lab = LabToBytes(L, a, b);
                c.components = {lab[0], lab[1], lab[2], 0};
            }
            book.colors.push_back(std::move(c));
        } else {
            return fail("unknown field \"" + kind + "\"");
        }
    }
    // Only the four text fields of MakeBook's result are copied, so the identifier, type, page
    // settings and colours read from the table stand.
    const Book keyed = MakeBook(key, Utf8ToUtf16(title), Utf8ToUtf16(prefix), Utf8ToUtf16(postfix),
                                Utf8ToUtf16(description));
    book.title = keyed.title;
    book.prefix = keyed.prefix;
    book.postfix = keyed.postfix;
    book.description = keyed.description;
    // Blank lines count as colours here, so this fails only for a table with no srgb, cmyk, lab or
    // blank line.
    if (book.colors.empty()) {
        error = "the table holds no colours";
        return false;
    }
    return CheckReadable(book, error);
}

} // namespace acb
