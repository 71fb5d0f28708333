// Bitmap 112, the help icon: a blue disc with a white question mark.
#include "resources/Pictures.h"

#include <array>

namespace resources {
namespace {

constexpr std::array<std::string_view, 15> kQuestionMark{
    "..WWWWW..", //
    ".WWWWWWW.", //
    "WWW...WWW", //
    "WW.....WW", //
    ".......WW", //
    "......WWW", //
    ".....WWW.", //
    "....WWW..", //
    "...WWW...", //
    "...WWW...", //
    "...WWW...", //
    ".........", //
    "...WWW...", //
    "...WWW...", //
    "...WWW...", //
};
static_assert(IsRectangular(kQuestionMark, 9));

} // namespace

void PaintHelpIcon(Canvas& canvas) {
    canvas.Fill(kClear);
    const double centre = kHelpIconSize / 2.0;
    canvas.FillDisc(centre, centre, 12.5, Rgb(22, 58, 128));
    // A lighter top-left half gives the disc some depth.
    canvas.FillDisc(centre, centre, 11.5, Rgb(44, 104, 200));
    canvas.FillDisc(centre - 1.0, centre - 1.0, 9.5, Rgb(64, 128, 224));
    const Ink white[] = {{'W', kWhite}};
    canvas.DrawArt(8, 5, kQuestionMark, white);
}

} // namespace resources
