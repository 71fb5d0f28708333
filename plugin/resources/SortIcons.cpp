// Bitmaps 106..111, the sort-order icons: three stacked bars, one per axis,
// outermost axis of the palette walk on top. Hue is a spectrum, value a
// black-to-white ramp, chroma a grey-to-red ramp.
#include "resources/Pictures.h"

#include <string_view>

namespace resources {
namespace {

constexpr std::string_view kOrderAxes[] = {"HVC", "HCV", "CHV", "CVH", "VCH", "VHC"};

constexpr int kBarLeft = 1, kBarWidth = 14, kBarHeight = 4;

uint32_t AxisColour(char axis, double t) {
    switch (axis) {
    case 'H': return HueColour(t * 330.0); // stops short of red again
    case 'V': return Mix(Rgb(0, 0, 0), kWhite, t);
    default: return Mix(Rgb(150, 150, 150), Rgb(230, 20, 20), t);
    }
}

} // namespace

void PaintSortIcon(Canvas& canvas, int order) {
    canvas.Fill(kClear);
    if (order < 0 || order >= int(std::size(kOrderAxes))) return;
    const std::string_view axes = kOrderAxes[order];
    for (int bar = 0; bar < 3; ++bar) {
        const int top = 1 + bar * (kBarHeight + 1);
        for (int i = 0; i < kBarWidth; ++i)
            canvas.FillRect(kBarLeft + i, top, 1, kBarHeight,
                            AxisColour(axes[bar], double(i) / (kBarWidth - 1)));
    }
}

} // namespace resources
