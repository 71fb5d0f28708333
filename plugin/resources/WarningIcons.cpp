// The three warning icons of the picker and libraries windows, as pixel art.
#include "resources/Pictures.h"

#include <array>

namespace resources {
namespace {

constexpr Ink kOutline{'K', Rgb(40, 24, 24)};

// HVC range: a red round sign with a white exclamation mark.
constexpr std::array<std::string_view, kWarningIconSize> kRoundSign{
    "....KKKKK....", //
    "..KKRRRRRKK..", //
    ".KRRRWWWRRRK.", //
    ".KRRRWWWRRRK.", //
    "KRRRRWWWRRRRK", //
    "KRRRRRWRRRRRK", //
    "KRRRRRWRRRRRK", //
    "KRRRRRWRRRRRK", //
    "KRRRRRRRRRRRK", //
    ".KRRRRWRRRRK.", //
    ".KRRRRWRRRRK.", //
    "..KKRRRRRKK..", //
    "....KKKKK....", //
};
static_assert(IsRectangular(kRoundSign, kWarningIconSize));

// CMYK gamut: a yellow warning triangle with a black exclamation mark.
constexpr std::array<std::string_view, kWarningIconSize> kTriangle{
    "......K......", //
    ".....KKK.....", //
    ".....KYK.....", //
    "....KYYYK....", //
    "....KYYYK....", //
    "...KYYKYYK...", //
    "...KYYKYYK...", //
    "..KYYYKYYYK..", //
    "..KYYYKYYYK..", //
    ".KYYYYYYYYYK.", //
    ".KYYYYKYYYYK.", //
    "KYYYYYYYYYYYK", //
    "KKKKKKKKKKKKK", //
};
static_assert(IsRectangular(kTriangle, kWarningIconSize));

// Web-safe: a small cube, light on top, shaded sides.
constexpr std::array<std::string_view, kWarningIconSize> kCube{
    "......K......", //
    "....KKTKK....", //
    "..KKTTTTTKK..", //
    "KKTTTTTTTTTKK", //
    "KLKKTTTTTKKDK", //
    "KLLLKKTKKDDDK", //
    "KLLLLLKDDDDDK", //
    "KLLLLLKDDDDDK", //
    "KLLLLLKDDDDDK", //
    "KKLLLLKDDDDKK", //
    "..KKLLKDDKK..", //
    "....KKKKK....", //
    "......K......", //
};
static_assert(IsRectangular(kCube, kWarningIconSize));

void Paint(Canvas& canvas, std::span<const std::string_view> art, std::span<const Ink> inks) {
    canvas.Fill(kClear);
    canvas.DrawArt(0, 0, art, inks);
}

} // namespace

void PaintHvcWarningIcon(Canvas& canvas) {
    const Ink inks[] = {kOutline, {'R', Rgb(214, 38, 38)}, {'W', kWhite}};
    Paint(canvas, kRoundSign, inks);
}

void PaintGamutWarningIcon(Canvas& canvas) {
    const Ink inks[] = {kOutline, {'Y', Rgb(255, 214, 0)}};
    Paint(canvas, kTriangle, inks);
}

void PaintWebWarningIcon(Canvas& canvas) {
    const Ink inks[] = {
        {'K', Rgb(28, 36, 64)},
        {'T', Rgb(236, 242, 255)},
        {'L', Rgb(128, 156, 214)},
        {'D', Rgb(62, 88, 150)},
    };
    Paint(canvas, kCube, inks);
}

} // namespace resources
