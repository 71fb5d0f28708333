#include "hostapp/app/document_window.h"

#include "brindel/platform_suite.h"

#include <QColor>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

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
    for (int y = 0; y < rampHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            // Upper half: white to full colour; lower half: full colour to black.
            const int s = y < 128 ? y * 2 : 255;
            const int v = y < 128 ? 255 : 255 - (y - 128) * 2;
            image.setPixelColor(x, y, QColor::fromHsv(x % 360, s, std::max(v, 0)));
        }
    }
    for (int x = 0; x < width; ++x) {
        const int grey = x * 256 / width / 32 * 255 / 7; // eight steps, black to white
        for (int y = rampHeight; y < rampHeight + greyHeight; ++y)
            image.setPixelColor(x, y, QColor(grey, grey, grey));
    }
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
