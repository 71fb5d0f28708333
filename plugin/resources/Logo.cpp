// Bitmap 100, the product logo: the name over a row of hue chips, each chip
// stepping from a light to a deep shade of its hue, and the maker's name.
#include "resources/Pictures.h"

namespace resources {

void PaintLogo(Canvas& canvas) {
    canvas.Fill(Rgb(250, 250, 252));
    canvas.FrameRect(0, 0, kLogoWidth, kLogoHeight, Rgb(160, 160, 172));

    const int nameWidth = Canvas::TextWidth("Brindel", 2);
    canvas.DrawText((kLogoWidth - nameWidth) / 2, 6, "Brindel", 2, Rgb(30, 40, 80));

    constexpr int kChips = 12, kChipWidth = 7, kChipStep = 8, kShadeHeight = 4;
    const int left = (kLogoWidth - (kChips * kChipStep - 1)) / 2;
    for (int chip = 0; chip < kChips; ++chip) {
        const uint32_t hue = HueColour(chip * 360.0 / kChips);
        const uint32_t shades[] = {Mix(hue, kWhite, 0.45), hue, Mix(hue, kBlack, 0.35)};
        for (int shade = 0; shade < 3; ++shade)
            canvas.FillRect(left + chip * kChipStep, 26 + shade * kShadeHeight, kChipWidth,
                            kShadeHeight, shades[shade]);
    }

    const int makerWidth = Canvas::TextWidth("Quenby", 1);
    canvas.DrawText(kLogoWidth - makerWidth - 5, 43, "Quenby", 1, Rgb(90, 90, 110));
}

} // namespace resources
