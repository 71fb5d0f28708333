// Bitmap 105, the About picture (350 x 218): a hue circle of 20 hues by 5
// chroma steps around a neutral centre, on a banded night-blue ground, with
// the product's name and version. It keeps to well under 256 colours: the
// ground has 16 bands and every colour of the lettering and the rule under
// the name is taken from the circle or is one of a few fixed inks.
#include "resources/Pictures.h"

#include <cmath>
#include <numbers>

namespace resources {
namespace {

constexpr int kBands = 16;
constexpr int kHues = 20;
constexpr int kChromaSteps = 5;
constexpr double kCentreX = 100, kCentreY = 106;
constexpr double kInnerRadius = 22, kOuterRadius = 90;
constexpr uint32_t kNeutral = Rgb(150, 150, 150);

uint32_t GroundColour(int y) {
    const int band = y * kBands / kAboutPictureHeight;
    return Mix(Rgb(18, 24, 54), Rgb(14, 70, 88), double(band) / (kBands - 1));
}

uint32_t CircleColour(int hue, int chromaStep) {
    return Mix(kNeutral, HueColour(hue * 360.0 / kHues), double(chromaStep + 1) / kChromaSteps);
}

void PaintHueCircle(Canvas& canvas) {
    const double ringWidth = (kOuterRadius - kInnerRadius) / kChromaSteps;
    for (int y = 0; y < kAboutPictureHeight; ++y)
        for (int x = 0; x < kAboutPictureWidth; ++x) {
            const double dx = x + 0.5 - kCentreX, dy = y + 0.5 - kCentreY;
            const double r = std::hypot(dx, dy);
            if (r > kOuterRadius) continue;
            if (r < kInnerRadius - 4) {
                canvas.Set(x, y, kNeutral);
                continue;
            }
            const double ring = (r - kInnerRadius) / ringWidth;
            if (ring < 0 || ring - std::floor(ring) > 0.88) continue; // gap between rings
            // Hue runs counter-clockwise from the right, as on a hue circle.
            double turns = std::atan2(-dy, dx) / (2 * std::numbers::pi);
            if (turns < 0) turns += 1;
            const double sector = turns * kHues;
            if (sector - std::floor(sector) > 0.9) continue; // gap between hues
            canvas.Set(x, y, CircleColour(int(sector) % kHues, int(ring)));
        }
}

} // namespace

void PaintAboutPicture(Canvas& canvas) {
    for (int y = 0; y < kAboutPictureHeight; ++y)
        canvas.FillRect(0, y, kAboutPictureWidth, 1, GroundColour(y));
    PaintHueCircle(canvas);

    constexpr int kTextLeft = 198;
    const uint32_t pale = Rgb(160, 206, 224);
    canvas.DrawText(kTextLeft, 52, "Brindel", 4, kWhite);
    canvas.DrawText(kTextLeft, 90, "Professional", 2, pale);

    // A rule in the circle's outermost colours.
    const int ruleWidth = Canvas::TextWidth("Brindel", 4);
    for (int x = 0; x < ruleWidth; ++x)
        canvas.FillRect(kTextLeft + x, 112, 1, 2,
                        CircleColour(x * kHues / ruleWidth, kChromaSteps - 1));

    canvas.DrawText(kTextLeft, 124, "v1.4.2", 2, pale);
    const int makerWidth = Canvas::TextWidth("Quenby", 2);
    canvas.DrawText(kAboutPictureWidth - makerWidth - 12, kAboutPictureHeight - 26, "Quenby", 2,
                    kWhite);
}

} // namespace resources
