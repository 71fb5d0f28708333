#include "hostapp/app/document_window.h"

#include "brindel/platform_suite.h"

#include <QColor>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <cstring>

namespace brhost {
namespace {

// Images larger than this are shown scaled down; the eyedropper reads what
// the user sees.
constexpr int kMaxSide = 2048;
// Decoders refuse anything needing more memory than this (megabytes).
constexpr int kAllocationLimitMb = 256;

class ImageView : public QWidget {
public:
    explicit ImageView(QImage image) : image_(std::move(image)) { setFixedSize(image_.size()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

// The opaque pixel of QColor::fromHsv(hue, saturation, value).rgb(), the
// same bytes for every hue 0..359, saturation and value 0..255, computed
// without building a QColor: the built-in picture has about 92,000 of them.
// QColor widens the components to 16 bits (hue in hundredths of a degree),
// works in single precision and narrows each channel back to 8 bits with
// rounding.
QRgb hsvPixel(int hue, int saturation, int value) {
    const float h = static_cast<float>(hue * 100) / 6000.0f;
    const float s = static_cast<float>(saturation * 257) / 65535.0f;
    const float v = static_cast<float>(value * 257) / 65535.0f;
    const int sextant = static_cast<int>(h);
    const float f = h - static_cast<float>(sextant);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    float r = v, g = t, b = p;
    switch (sextant) {
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = q; break;
    default: break;
    }
    auto byte = [](float c) {
        // c * 65535 + 0.5 is exact in single precision here, so this rounds
        // halves up as lround does.
        const int wide = static_cast<int>(c * 65535.0f + 0.5f);
        return (wide + 128 - ((wide + 128) >> 8)) >> 8; // wide / 257, rounded
    };
    return qRgb(byte(r), byte(g), byte(b));
}

} // namespace

QImage readDocumentImage(const QString& path, std::string* why) {
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        *why = reader.errorString().toStdString();
        return {};
    }
    if (image.width() > kMaxSide || image.height() > kMaxSide)
        image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage builtInPicture() {
    const int width = 360, rampHeight = 256, greyHeight = 40;
    QImage image(width, rampHeight + greyHeight, QImage::Format_RGB32);
    // Written a row at a time without QColor: setting pixels one by one
    // through it took longer than building the picker's whole colour model.
    for (int y = 0; y < rampHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Upper half: white to full colour; lower half: full colour to black.
        const int s = y < 128 ? y * 2 : 255;
        const int v = y < 128 ? 255 : 255 - (y - 128) * 2;
        for (int x = 0; x < width; ++x) row[x] = hsvPixel(x % 360, s, std::max(v, 0));
    }
    auto* greys = reinterpret_cast<QRgb*>(image.scanLine(rampHeight));
    for (int x = 0; x < width; ++x) {
        const int grey = x * 256 / width / 32 * 255 / 7; // eight steps, black to white
        greys[x] = qRgb(grey, grey, grey);
    }
    for (int y = rampHeight + 1; y < rampHeight + greyHeight; ++y)
        std::memcpy(image.scanLine(y), greys, sizeof(QRgb) * width);
    return image;
}

std::unique_ptr<QWidget> createDocumentWindow(const QImage& image, const QString& title) {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(title);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* strip = new QLabel(title);
    strip->setContentsMargins(6, 3, 6, 3);
    strip->setProperty("brHitTest", int(BR_HIT_CAPTION));
    layout->addWidget(strip);
    layout->addWidget(new ImageView(image));
    window->setObjectName("brindelDocumentWindow");
    // Dialogs open at the screen's top-left; the document sits at the
    // bottom-right, so the eyedropper can reach it beside the picker.
    window->adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QPoint corner =
            area.bottomRight() - QPoint(window->width(), window->height()) + QPoint(1, 1);
        window->move(std::max(area.left(), corner.x()), std::max(area.top(), corner.y()));
    }
    return window;
}

} // namespace brhost
