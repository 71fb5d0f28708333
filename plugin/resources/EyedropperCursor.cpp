// Cursor 16100, the eyedropper: lying flat, tip to the left at the hot spot
// (column 2, row 15), glass tube, collar, rubber bulb.
#include "resources/Pictures.h"

#include <array>

namespace resources {
namespace {

// One string per row, each kCursorSize columns wide. Every letter selects an ink in
// PaintEyedropper, and spaces have no ink.
constexpr std::array<std::string_view, kCursorSize> kEyedropper{
    "                                ", //  0
    "                                ", //  1
    "                                ", //  2
    "                                ", //  3
    "                                ", //  4
    "                                ", //  5
    "                                ", //  6
    "                                ", //  7
    "                                ", //  8
    "                                ", //  9
    "                        KKKKK   ", // 10
    "                       KDDDDDK  ", // 11
    "                    KKKDDDDDDDK ", // 12
    "            KKKKKKKKKSKDDDDDDDK ", // 13
    "   KKKKKKKKKKGGGGGGGKSKDDDDDDDK ", // 14
    "  KWWWWWWWWWWWWWWWWWKSKDDDDDDDK ", // 15
    "   KKKKKKKKKKWWWWWWWKSKDDDDDDDK ", // 16
    "            KKKKKKKKKSKDDDDDDDK ", // 17
    "                    KKKDDDDDDDK ", // 18
    "                       KDDDDDK  ", // 19
    "                        KKKKK   ", // 20
    "                                ", // 21
    "                                ", // 22
    "                                ", // 23
    "                                ", // 24
    "                                ", // 25
    "                                ", // 26
    "                                ", // 27
    "                                ", // 28
    "                                ", // 29
    "                                ", // 30
    "                                ", // 31
};
// Breaks the build if any row is edited to another width; DrawArt would otherwise paint ragged
// rows without complaint.
static_assert(IsRectangular(kEyedropper, kCursorSize));
// Checks the table cell at kEyedropperHotY, kEyedropperHotX at compile time. Moving the drawing or
// the hot spot without the other breaks the build.
static_assert(kEyedropper[kEyedropperHotY][kEyedropperHotX] == 'K', "the tip is the hot spot");

} // namespace

void PaintEyedropper(Canvas& canvas) {
    // Every pixel starts as 0, with zero alpha, and the spaces in the table keep that value
    // because they have no ink.
    canvas.Fill(0); // transparent
    const Ink inks[] = {
        {'K', kBlack},
        {'W', kWhite},
        {'G', Rgb(200, 214, 230)}, // light on the glass
        {'S', Rgb(170, 170, 178)}, // metal collar
        {'D', Rgb(92, 92, 100)},   // rubber bulb
    };
    // Drawn at the canvas origin, so table cells and cursor pixels share coordinates and the hot
    // spot's row and column index the table directly.
    canvas.DrawArt(0, 0, kEyedropper, inks);
}

} // namespace resources
