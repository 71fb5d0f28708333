// The pixel font used to letter the logo and the About picture: glyphs of
// 7 rows, as wide as their drawn columns, one empty column between letters.
#ifndef BRINDEL_RESOURCES_PIXELFONT_H
#define BRINDEL_RESOURCES_PIXELFONT_H

#include <array>
#include <string_view>

namespace resources {

inline constexpr int kGlyphRows = 7;
inline constexpr int kSpaceAdvance = 3;

struct Glyph {
    char character;
    std::array<std::string_view, kGlyphRows> rows; // '#' drawn, '.' empty
};

// The glyph of a character, or null for a space or a character the font
// lacks (both advance by kSpaceAdvance).
const Glyph* FindGlyph(char c);

} // namespace resources

#endif
