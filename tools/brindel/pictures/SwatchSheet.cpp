// The swatch sheet of PictureApi.h.
#include "PictureApi.h"
#include "PictureSupport.h"

#include <QFont>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int kMargin = 16;
constexpr int kTitle = 32;
constexpr int kCellWidth = 128;
constexpr int kSwatchHeight = 64;
constexpr int kLabelHeight = 34;
constexpr int kGap = 8;
// Beyond this a sheet is no longer a picture anyone reads.
constexpr size_t kMostColours = 20000;

} // namespace

extern "C" __attribute__((visibility("default"))) int
BrindelSwatchSheetPng(const char* title, int columns, const BrindelSheetColour* colours,
                      size_t count, BrindelPngSink sink, void* context, char* error,
                      size_t errorSize) {
    using namespace brindel::pictures;
    if (columns < 1 || columns > 16) return Fail("a sheet has 1 to 16 columns", error, errorSize);
    // The cap keeps the row count small enough for int before the geometry is computed.
    if (count > kMostColours)
        return Fail("too many colours for a swatch sheet (at most 20000)", error, errorSize);
    EnsureGuiApplication();
    // Only the columns in use set the width, so 3 colours on 8 columns make a sheet 3 cells wide;
    // an empty sheet keeps one cell's width for the title.
    const int used =
        count == 0 ? 1 : static_cast<int>(std::min<size_t>(count, static_cast<size_t>(columns)));
    // This divides rounding up: 10 colours on 4 columns give 3 rows, and 0 colours give 0 rows,
    // leaving only the margins and title band (height 64).
    const int rows =
        static_cast<int>((count + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    // For 10 colours on 4 columns the page is 32 + 512 + 24 = 568 wide and 32 + 32 + 3 * 106 = 382
    // high.
    const int width = 2 * kMargin + used * kCellWidth + (used - 1) * kGap;
    const int height = 2 * kMargin + kTitle + rows * (kSwatchHeight + kLabelHeight + kGap);
    QImage image(width, height, QImage::Format_RGB32);
    // Qt gives a null image when it cannot allocate the requested size, so that case is reported
    // instead of painted.
    if (image.isNull()) return Fail("the sheet is too large to draw", error, errorSize);
    image.fill(Qt::white);
    // A null title is treated as empty both here and in the drawn heading.
    image.setText("Title", QString::fromUtf8(title ? title : ""));
    image.setText("Colours", QString::number(count));

    QPainter painter(&image);
    QFont titleFont("DejaVu Sans");
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    QFont labelFont("DejaVu Sans");
    labelFont.setPixelSize(11);
    painter.setPen(QColor(32, 32, 32));
    painter.setFont(titleFont);
    painter.drawText(QRect(kMargin, kMargin, width - 2 * kMargin, kTitle - 8),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(title ? title : ""));
    painter.setFont(labelFont);
    for (size_t i = 0; i < count; ++i) {
        const int column = static_cast<int>(i % static_cast<size_t>(columns));
        const int row = static_cast<int>(i / static_cast<size_t>(columns));
        const int left = kMargin + column * (kCellWidth + kGap);
        const int top = kMargin + kTitle + row * (kSwatchHeight + kLabelHeight + kGap);
        const BrindelSheetColour& c = colours[i];
        painter.fillRect(left, top, kCellWidth, kSwatchHeight, QColor(c.red, c.green, c.blue));
        painter.setPen(QColor(200, 200, 200));
        // The outline is one pixel smaller than the swatch because a one-pixel pen draws its right
        // and bottom edges one pixel further out.
        painter.drawRect(left, top, kCellWidth - 1, kSwatchHeight - 1);
        painter.setPen(QColor(32, 32, 32));
        // The label area is split into two 17-pixel bands: the name goes in the upper one and the
        // hex value in the lower.
        const QRect label(left, top + kSwatchHeight + 2, kCellWidth, kLabelHeight / 2);
        // Long names are cut with an ellipsis at the cell width so they do not run into the next
        // cell.
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(QString::fromUtf8(c.name ? c.name : ""),
                                                          Qt::ElideRight, kCellWidth));
        // The buffer has room for '#', six hex digits and the terminator.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.red, c.green, c.blue);
        painter.setPen(QColor(96, 96, 96));
        painter.drawText(label.translated(0, kLabelHeight / 2), Qt::AlignLeft | Qt::AlignVCenter,
                         hex);
    }
    // Ending the painter before SendPng makes sure all drawing has reached the image before it is
    // encoded.
    painter.end();
    return SendPng(image, sink, context, error, errorSize);
}
