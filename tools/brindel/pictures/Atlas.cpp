// The HVC atlas of PictureApi.h: for each of the 40 hue pages the
// value x chroma plane (value 255 at the top, chroma 0 at the left, one
// pixel per byte), drawn through HvcToRgb. Cells outside the model's gamut
// are hatched dark grey; a light line follows each row's chroma limit.
#include "PictureApi.h"
#include "PictureSupport.h"

#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"
#include "colour/MunsellNotation.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <cmath>
#include <string>

namespace {

constexpr int kPlaneWidth = 234; // chroma bytes 0..233: no cell's limit is higher
constexpr int kPlaneHeight = 256;
constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr int kGap = 12;
constexpr int kLabel = 18;

QRgb Hatch(int x, int y) { return ((x + y) / 3) % 3 == 0 ? qRgb(78, 78, 78) : qRgb(44, 44, 44); }

// The plane of one hue byte, top-left at (left, top), each cell scale x scale.
void DrawPlane(QImage& image, int32_t handle, int hue, int left, int top, int scale) {
    for (int row = 0; row < kPlaneHeight; ++row) {
        const int value = 255 - row;
        const int limit = static_cast<int>(MaxChroma(handle, hue, value));
        for (int chroma = 0; chroma < kPlaneWidth; ++chroma) {
            RgbColor rgb = 0;
            const bool inGamut = HvcToRgb(handle, PackColor(hue, value, chroma), &rgb);
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx) {
                    const int x = left + chroma * scale + dx, y = top + row * scale + dy;
                    QRgb pixel = inGamut
                                     ? qRgb(ColorByte(rgb, 0), ColorByte(rgb, 1), ColorByte(rgb, 2))
                                     : Hatch(x, y);
                    if (!inGamut && chroma == limit + 1) pixel = qRgb(160, 160, 160);
                    image.setPixel(x, y, pixel);
                }
        }
    }
}

// "10RP" style name of a page: hue 2.5 k on the Munsell circle, page 0 = 10RP.
QString PageName(int page) {
    const double munsell = page == 0 ? 100.0 : page * 2.5;
    const int family = static_cast<int>(std::ceil(munsell / 10.0)) - 1;
    const double step = munsell - family * 10.0;
    std::string name = kMunsellFamilies[family];
    name.pop_back(); // the family strings end in a space
    return QString::number(step) + QString::fromStdString(name);
}

int HueOfPage(int page) { return static_cast<int>(std::lround(page * 255.0 / 39.0)); }

QImage DrawAtlas(int32_t handle, int singleHue) {
    if (singleHue >= 0) {
        constexpr int kScale = 4;
        QImage image(kPlaneWidth * kScale, kPlaneHeight * kScale, QImage::Format_RGB32);
        DrawPlane(image, handle, singleHue, 0, 0, kScale);
        return image;
    }
    QImage image(kColumns * (kPlaneWidth + kGap) + kGap,
                 kRows * (kPlaneHeight + kLabel + kGap) + kGap, QImage::Format_RGB32);
    image.fill(qRgb(24, 24, 24));
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(220, 220, 220));
    for (int page = 0; page < 40; ++page) {
        const int left = kGap + (page % kColumns) * (kPlaneWidth + kGap);
        const int top = kGap + (page / kColumns) * (kPlaneHeight + kLabel + kGap);
        const int hue = HueOfPage(page);
        painter.drawText(left, top + 12,
                         QString("page %1  %2  hue %3").arg(page).arg(PageName(page)).arg(hue));
        DrawPlane(image, handle, hue, left, top + kLabel, 1);
    }
    return image;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
BrindelAtlasPng(int hue, BrindelPngSink sink, void* context, char* error, size_t errorSize) {
    using namespace brindel::pictures;
    if (hue < -1 || hue > 255) return Fail("the hue is a byte, 0..255", error, errorSize);
    EnsureGuiApplication();
    const int32_t handle = CreateHvcSpace();
    if (handle < 0) return Fail("the HVC model could not be built", error, errorSize);
    const QImage image = DrawAtlas(handle, hue);
    ReleaseHvcSpace(handle);
    return SendPng(image, sink, context, error, errorSize);
}
