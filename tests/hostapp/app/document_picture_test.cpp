// The built-in document picture is written without QColor for speed; the
// eyedropper tests read colours off it, so every pixel must stay what
// QColor gave.
#include "hostapp/app/document_window.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The picture as QColor describes it: hue across, white to full colour to
// black down the ramp, eight greys below.
QRgb expectedPixel(int x, int y) {
    constexpr int kWidth = 360, kRampHeight = 256;
    if (y >= kRampHeight) {
        const int grey = x * 256 / kWidth / 32 * 255 / 7;
        return qRgb(grey, grey, grey);
    }
    const int s = y < 128 ? y * 2 : 255;
    const int v = y < 128 ? 255 : 255 - (y - 128) * 2;
    return QColor::fromHsv(x % 360, s, std::max(v, 0)).rgb();
}

TEST(BuiltInPicture, EveryPixelIsTheColourQColorGives) {
    const QImage picture = brhost::builtInPicture();
    ASSERT_EQ(picture.width(), 360);
    ASSERT_EQ(picture.height(), 296);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), expectedPixel(x, y)) << x << ", " << y;
}

} // namespace
