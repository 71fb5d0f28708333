/*
 * Wraps a QScrollBar as a dialog item whose value, minimum and maximum arrive as doubles and are
 * rounded to the bar's integers. The bar starts with an empty range at 0. Each setter that changes
 * value or range blocks the bar's signals, so the valueChanged connection made in the constructor
 * reports only the user's moves, as BR_ADM_USER_CHANGED through notify.
 */
#include "hostapp/adm/scroll_bar_item.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace brhost::adm {
namespace {
// Clamps to ±1e9 before rounding, so lround never sees a value beyond its range and the int cast
// stays in range: 2.5 becomes 3, and 5e12 becomes 1000000000.
int toInt(double v) { return int(std::lround(std::clamp(v, -1e9, 1e9))); }
} // namespace

ScrollBarItem::ScrollBarItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ItemWidget(dialog, tmpl) {
    // The template flag wins; without it the bar is vertical only when the item is taller than
    // wide, so a square item is horizontal.
    const bool vertical = (tmpl.flags & BR_ITEM_FLAG_VERTICAL) || tmpl.height > tmpl.width;
    bar_ = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal);
    bar_->setRange(0, 0);
    adoptNative(bar_);
    // Values set from code are blocked, so every change seen here is the user's.
    QObject::connect(bar_, &QScrollBar::valueChanged, this,
                     [this] { notify(BR_ADM_USER_CHANGED); });
}

void ScrollBarItem::setFloatValue(double value) {
    const QSignalBlocker block(bar_);
    // QScrollBar clamps the value to its current range, so a value set before the limits are
    // widened is cut short (to 0 while the range is still 0..0).
    bar_->setValue(toInt(value));
}

double ScrollBarItem::floatValue() const { return bar_->value(); }

void ScrollBarItem::setMinValue(double value, bool isFloat) {
    // The base class keeps the limit as given. Moving the minimum can also shift the bar's value,
    // and the blocker keeps that shift from being reported as the user's.
    ItemWidget::setMinValue(value, isFloat);
    const QSignalBlocker block(bar_);
    bar_->setMinimum(toInt(value));
}

void ScrollBarItem::setMaxValue(double value, bool isFloat) {
    ItemWidget::setMaxValue(value, isFloat);
    const QSignalBlocker block(bar_);
    bar_->setMaximum(toInt(value));
}

void ScrollBarItem::setIncrements(int32_t small, int32_t large) {
    // A step that is not positive leaves that step as it was, so the item suite can set one step
    // by passing 0 for the other.
    if (small > 0) bar_->setSingleStep(small);
    if (large > 0) bar_->setPageStep(large);
}

QWidget* ScrollBarItem::nativeWidget() const { return bar_; }

} // namespace brhost::adm
