/*
 * Carries out the plug-in's drawing calls on a QPainter in item coordinates, mostly by filling
 * pixel rectangles so edges land exactly. A Drawer saves the painter state and registers itself as
 * live while it exists, and restores and unregisters on destruction. Its clip starts as the whole
 * item; saveClip, subtractClip and restoreClip keep a stack of regions, reapplied to the painter
 * on each change.
 */
#include "hostapp/adm/drawer.h"

#include "hostapp/adm/fonts.h"
#include "hostapp/adm/handles.h"

#include <algorithm>

namespace brhost::adm {

QRect toQRect(const BrRect& r) {
    // BrRect {top 10, left 5, bottom 30, right 25} becomes a 20 x 20 QRect at (5, 10).
    return QRect(QPoint(r.left, r.top), QSize(r.right - r.left, r.bottom - r.top));
}

BrRect toBrRect(const QRect& r) {
    // Uses top + height rather than QRect::bottom(), which is one less, so the exclusive edge
    // survives the round trip.
    return BrRect{r.top(), r.left(), r.top() + r.height(), r.left() + r.width()};
}

QColor interfaceColour(int32_t code, QColor background) {
    switch (code) {
    case BR_ADM_COLOUR_BLACK: return QColor(0, 0, 0);
    case BR_ADM_COLOUR_WHITE: return QColor(255, 255, 255);
    case BR_ADM_COLOUR_HILITE: return QColor(0, 84, 166);
    case BR_ADM_COLOUR_HILITE_TEXT: return QColor(255, 255, 255);
    case BR_ADM_COLOUR_LIGHT: return QColor(255, 255, 255);
    case BR_ADM_COLOUR_BACKGROUND: return background;
    case BR_ADM_COLOUR_SHADOW: return QColor(128, 128, 128);
    case BR_ADM_COLOUR_DISABLED: return QColor(160, 160, 160);
    default: return QColor(0, 0, 0);
    }
}

Drawer::Drawer(QPainter& painter, QSize size, QColor background)
    : painter_(painter), size_(size), background_(background), clip_(bounds()) {
    registerLive(this);
    // Saving before the hint and clip change lets the destructor's restore undo both.
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setClipRegion(clip_);
}

Drawer::~Drawer() {
    painter_.restore();
    unregisterLive(this);
}

void Drawer::clear(const QRect& rect) { painter_.fillRect(rect, background_); }

void Drawer::drawRect(const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    // One pixel wide, inside the rectangle: four filled edges.
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    painter_.fillRect(QRect(l, t, rect.width(), 1), colour_);
    painter_.fillRect(QRect(l, b, rect.width(), 1), colour_);
    painter_.fillRect(QRect(l, t, 1, rect.height()), colour_);
    painter_.fillRect(QRect(r, t, 1, rect.height()), colour_);
}

void Drawer::fillRect(const QRect& rect) { painter_.fillRect(rect, colour_); }

void Drawer::drawOval(const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    painter_.setPen(QPen(colour_, 0));
    painter_.setBrush(Qt::NoBrush);
    // Shrinking by one keeps the cosmetic outline within the same pixels that drawRect covers.
    painter_.drawEllipse(QRect(rect.topLeft(), rect.size() - QSize(1, 1)));
}

void Drawer::drawLine(QPoint from, QPoint to) {
    painter_.setPen(QPen(colour_, 0));
    painter_.drawLine(from, to);
}

void Drawer::drawArrow(const QRect& rect, Arrow direction) {
    // A filled triangle, one scan line per step, centred in the rectangle.
    const bool vertical = direction == Arrow::Up || direction == Arrow::Down;
    const int across = vertical ? rect.width() : rect.height();
    const int along = vertical ? rect.height() : rect.width();
    // An Up arrow in a 9 x 6 rectangle gets depth min(5, 6) = 5 and base 9, with rows of length 1
    // to 9 starting at the top.
    int depth = std::min((across + 1) / 2, along);
    if (depth <= 0) return;
    const int base = 2 * depth - 1;
    const int crossStart = (vertical ? rect.left() : rect.top()) + (across - base) / 2;
    const int alongStart = (vertical ? rect.top() : rect.left()) + (along - depth) / 2;
    for (int i = 0; i < depth; ++i) {
        // i counts from the tip.
        const int offset = (direction == Arrow::Up || direction == Arrow::Left) ? i : depth - 1 - i;
        const int length = 2 * i + 1;
        // Each row is centred on the base: a row of length 3 in base 9 starts at crossStart + 3.
        const int from = crossStart + (base - length) / 2;
        const int at = alongStart + offset;
        if (vertical) painter_.fillRect(QRect(from, at, length, 1), colour_);
        else painter_.fillRect(QRect(at, from, 1, length), colour_);
    }
}

void Drawer::drawBevel(const QRect& rect, bool raised) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const QColor light = interfaceColour(BR_ADM_COLOUR_LIGHT, background_);
    const QColor shadow = interfaceColour(BR_ADM_COLOUR_SHADOW, background_);
    const QColor topLeft = raised ? light : shadow;
    const QColor bottomRight = raised ? shadow : light;
    const int l = rect.left(), t = rect.top(), w = rect.width(), h = rect.height();
    painter_.fillRect(QRect(l, t, w, 1), topLeft);
    painter_.fillRect(QRect(l, t, 1, h), topLeft);
    // The bottom and right edges are drawn last, so they own the top-right and bottom-left corner
    // pixels.
    painter_.fillRect(QRect(l, t + h - 1, w, 1), bottomRight);
    painter_.fillRect(QRect(l + w - 1, t, 1, h), bottomRight);
}

void Drawer::drawText(const QRect& rect, const QString& text, int32_t font) {
    painter_.setFont(fontFor(font));
    painter_.setPen(colour_);
    painter_.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void Drawer::drawTextLeft(const QRect& rect, const QString& text, int32_t font) {
    painter_.setFont(fontFor(font));
    painter_.setPen(colour_);
    const QString shown = painter_.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter_.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void Drawer::saveClip() { savedClips_.push_back(clip_); }

void Drawer::subtractClip(const QRect& rect) {
    // Subtracting only removes area; saveClip before and restoreClip after bring it back.
    clip_ -= QRegion(rect);
    applyClip();
}

void Drawer::restoreClip() {
    if (savedClips_.empty()) return;
    clip_ = savedClips_.back();
    savedClips_.pop_back();
    applyClip();
}

void Drawer::applyClip() { painter_.setClipRegion(clip_); }

} // namespace brhost::adm
