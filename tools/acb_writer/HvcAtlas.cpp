#include "HvcAtlas.h"

#include <cmath>
#include <cstdio>

#include "LabBytes.h"
#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"

namespace acb {

namespace {

constexpr int kHuePages = 40, kValueRows = 10;

// Hue page k of the model sits at hue byte k * 255 / 39; value rows are
// spread over the inside of the value range.
int HueByte(int page) { return static_cast<int>(std::lround(page * 255.0 / (kHuePages - 1))); }
int ValueByte(int row) { return static_cast<int>(std::lround((row + 1) * 255.0 / 11.0)); }

// The model's colour as a Lab book colour named by its HVC bytes; false
// when the model has no such colour.
bool ModelColor(int32_t space, int hue, int value, int chroma, const char* code, BookColor& c) {
    RgbColor rgb = 0;
    if (chroma < 1 || !HvcToRgb(space, PackColor(hue, value, chroma), &rgb)) return false;
    char name[32];
    std::snprintf(name, sizeof name, "%d/%d/%d", hue, value, chroma);
    c.name = Utf8ToUtf16(name);
    c.code = code;
    const auto lab = SrgbToLabBytes(static_cast<uint8_t>(ColorByte(rgb, 0)),
                                    static_cast<uint8_t>(ColorByte(rgb, 1)),
                                    static_cast<uint8_t>(ColorByte(rgb, 2)));
    c.components = {lab[0], lab[1], lab[2], 0};
    return true;
}

} // namespace

bool HvcSwatchBook(Book& book) {
    const int32_t space = CreateHvcSpace();
    if (space < 0) return false;
    book = MakeBook("hvcswatches", u"Brindel HVC Swatches", u"HVC ", u"",
                    u"Six chroma steps of every hue page and value row of the HVC model.");
    book.identifier = 3004;
    book.colorType = kLab;
    constexpr int kSteps = 6;
    book.pageSize = kSteps;
    book.pageKeyOffset = kSteps - 1;
    for (int page = 0; page < kHuePages; ++page) {
        for (int row = 0; row < kValueRows; ++row) {
            const int hue = HueByte(page), value = ValueByte(row);
            const int strongest = static_cast<int>(MaxChroma(space, hue, value));
            // A page of placeholders alone would end a reader's read: a row
            // without chroma is left out.
            if (strongest < 1) continue;
            for (int step = 1; step <= kSteps; ++step) {
                char code[8];
                std::snprintf(code, sizeof code, "%02d%d%d", page, row, step);
                BookColor c;
                ModelColor(space, hue, value,
                           static_cast<int>(std::lround(strongest * step / double(kSteps))), code,
                           c);
                book.colors.push_back(c);
            }
        }
    }
    ReleaseHvcSpace(space);
    return true;
}

bool HvcAtlasBook(Book& book) {
    const int32_t space = CreateHvcSpace();
    if (space < 0) return false;
    book = MakeBook("hvcatlas", u"Brindel HVC Atlas", u"HVC ", u"",
                    u"The strongest colour of every hue page and value row of the HVC model.");
    book.identifier = 3003;
    book.colorType = kLab;
    book.pageSize = 10;
    book.pageKeyOffset = 4;
    for (int page = 0; page < kHuePages; ++page) {
        for (int row = 0; row < kValueRows; ++row) {
            const int hue = HueByte(page), value = ValueByte(row);
            const int chroma = static_cast<int>(MaxChroma(space, hue, value));
            char code[8];
            std::snprintf(code, sizeof code, "H%02dV%d", page, row);
            BookColor c;
            ModelColor(space, hue, value, chroma, code, c);
            book.colors.push_back(c);
        }
    }
    ReleaseHvcSpace(space);
    return true;
}

} // namespace acb
