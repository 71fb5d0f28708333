#include "HvcAtlas.h"

#include <cmath>
#include <cstdio>

#include "LabBytes.h"
#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"

namespace acb {

bool HvcAtlasBook(Book& book) {
    const int32_t space = CreateHvcSpace();
    if (space < 0) return false;
    book = MakeBook("hvcatlas", u"Brindel HVC Atlas", u"HVC ", u"",
                    u"The strongest colour of every hue page and value row of the HVC model.");
    book.identifier = 3003;
    book.colorType = kLab;
    book.pageSize = 10;
    book.pageKeyOffset = 4;
    constexpr int kPages = 40, kRows = 10;
    for (int page = 0; page < kPages; ++page) {
        // Page k of the model sits at hue byte k * 255 / 39.
        const int hue = static_cast<int>(std::lround(page * 255.0 / (kPages - 1)));
        for (int row = 0; row < kRows; ++row) {
            const int value = static_cast<int>(std::lround((row + 1) * 255.0 / 11.0));
            const int chroma = static_cast<int>(MaxChroma(space, hue, value));
            BookColor c;
            RgbColor rgb = 0;
            if (chroma >= 1 && HvcToRgb(space, PackColor(hue, value, chroma), &rgb)) {
                char name[32], code[8];
                std::snprintf(name, sizeof name, "%d/%d/%d", hue, value, chroma);
                std::snprintf(code, sizeof code, "H%02dV%d", page, row);
                c.name = Utf8ToUtf16(name);
                c.code = code;
                const auto lab = SrgbToLabBytes(static_cast<uint8_t>(ColorByte(rgb, 0)),
                                                static_cast<uint8_t>(ColorByte(rgb, 1)),
                                                static_cast<uint8_t>(ColorByte(rgb, 2)));
                c.components = {lab[0], lab[1], lab[2], 0};
            }
            book.colors.push_back(c);
        }
    }
    ReleaseHvcSpace(space);
    return true;
}

} // namespace acb
