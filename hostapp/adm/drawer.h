// The drawer: the plug-in's drawing calls on a QPainter, in item coordinates.
// Everything is drawn without antialiasing so pixels land where the plug-in
// computed them.
#pragma once

#include "brindel/adm_drawer.h"

#include <QColor>
#include <QPainter>
#include <QRegion>

#include <vector>

namespace brhost::adm {

class ItemWidget;

class Drawer {
public:
    // painter draws on the item; size is the item's size.
    Drawer(QPainter& painter, QSize size, QColor background);
    ~Drawer();
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;

    QPainter& painter() { return painter_; }
    QRect bounds() const { return QRect(QPoint(0, 0), size_); }
    QColor background() const { return background_; }

    void clear(const QRect& rect);
    void setColour(QColor colour) { colour_ = colour; }
    QColor colour() const { return colour_; }
    void drawRect(const QRect& rect);
    void fillRect(const QRect& rect);
    void drawOval(const QRect& rect);
    void drawLine(QPoint from, QPoint to);
    enum class Arrow { Up, Down, Left, Right };
    void drawArrow(const QRect& rect, Arrow direction);
    void drawBevel(const QRect& rect, bool raised);
    void drawText(const QRect& rect, const QString& text, int32_t font);
    // From the left edge; what does not fit is cut at the end with an ellipsis.
    void drawTextLeft(const QRect& rect, const QString& text, int32_t font);
    void saveClip();
    void subtractClip(const QRect& rect);
    void restoreClip();

private:
    void applyClip();

    QPainter& painter_;
    QSize size_;
    QColor background_;
    QColor colour_ = Qt::black;
    QRegion clip_;
    std::vector<QRegion> savedClips_;
};

// The host's interface colours (BR_ADM_COLOUR_...); background is the
// dialog's own.
QColor interfaceColour(int32_t code, QColor background);
// Rect conversions between the C form (right and bottom exclusive) and Qt.
QRect toQRect(const BrRect& rect);
BrRect toBrRect(const QRect& rect);

} // namespace brhost::adm
