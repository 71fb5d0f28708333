/*
 * Pressing the item opens a SliderPopup window under it. Mouse positions in the popup map linearly
 * onto the item's range and are reported back through sliderMoved. A release after any movement
 * sets the final value, closes the popup and reports the user change. The item keeps the popup in
 * a guarded pointer, so a popup that has closed and been destroyed reads as null, and a press
 * while one is open does nothing.
 */
#include "hostapp/adm/popup_slider_item.h"

#include "hostapp/adm/drawer.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace brhost::adm {

// The slider the button opens: a track with a thumb, 0..100 % of the range.
class SliderPopup : public QWidget {
public:
    static constexpr int kWidth = 120, kHeight = 18, kMargin = 5;

    explicit SliderPopup(PopupSliderItem* owner) : QWidget(owner, Qt::Popup), owner_(owner) {
        setAttribute(Qt::WA_DeleteOnClose);
        resize(kWidth, kHeight);
    }

    void setFromX(int x, bool dragging = true) {
        // The usable track is 120 - 10 - 1 = 109 pixels: x 5 maps to the minimum, x 114 to the
        // maximum, and anything outside is clamped. For example, x 60 gives 55/109, about 50.5 on
        // a 0..100 range.
        const double span = kWidth - 2 * kMargin - 1;
        const double t = std::clamp((x - kMargin) / span, 0.0, 1.0);
        const double value = owner_->minimum() + t * (owner_->maximum() - owner_->minimum());
        // Marks that the slider has been used, which lets the next release close it.
        moved_ = true;
        owner_->sliderMoved(value, dragging);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const int y = height() / 2;
        p.fillRect(QRect(kMargin, y - 1, kWidth - 2 * kMargin, 2), QColor(96, 96, 96));
        const double range = owner_->maximum() - owner_->minimum();
        // A range that is not positive puts the thumb at the left end instead of dividing by it.
        const double t = range > 0 ? (owner_->floatValue() - owner_->minimum()) / range : 0;
        // Uses the same 109-pixel mapping as setFromX, so the thumb sits where a click would set
        // the value.
        const int x = kMargin + int(std::clamp(t, 0.0, 1.0) * (kWidth - 2 * kMargin - 1));
        p.fillRect(QRect(x - 2, 3, 5, height() - 6), QColor(0, 0, 0));
    }
    void mousePressEvent(QMouseEvent* event) override {
        // A press outside the popup's rectangle closes it and leaves the value unchanged.
        if (!rect().contains(event->position().toPoint())) {
            close();
            return;
        }
        setFromX(event->position().toPoint().x());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) setFromX(event->position().toPoint().x());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The release of the press that opened the slider keeps it open
        // unless the slider was dragged meanwhile.
        if (!moved_) return;
        setFromX(event->position().toPoint().x(), false);
        // The owner is kept in a local before close, which schedules this popup's deletion, so the
        // report after close does not read the popup's members.
        PopupSliderItem* owner = owner_;
        close();
        owner->sliderReleased();
    }

private:
    PopupSliderItem* owner_;
    bool moved_ = false;
};

PopupSliderItem::PopupSliderItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ItemWidget(dialog, tmpl) {}

PopupSliderItem::~PopupSliderItem() {
    // An open popup is deleted along with the item; the guarded pointer is null once the popup has
    // already been destroyed.
    if (popup_) delete popup_.data();
}

QWidget* PopupSliderItem::popup() const { return popup_.data(); }

void PopupSliderItem::defaultDraw(Drawer& drawer) {
    const QRect r = drawer.bounds();
    drawer.clear(r);
    drawer.drawBevel(r, true);
    drawer.setColour(isEnabled() ? QColor(0, 0, 0) : interfaceColour(BR_ADM_COLOUR_DISABLED, {}));
    drawer.drawArrow(r.adjusted(3, 3, -3, -3), Drawer::Arrow::Down);
}

void PopupSliderItem::mousePressEvent(QMouseEvent* event) {
    // Only a left press opens the slider, and never while one is already open.
    if (event->button() != Qt::LeftButton || popup_) return;
    popup_ = new SliderPopup(this);
    // The popup's right edge lines up with the button's right edge, just below it. For a
    // 20-pixel-wide button the popup starts 100 pixels left of the button.
    const QPoint below = mapToGlobal(QPoint(width() - SliderPopup::kWidth, height()));
    popup_->move(below);
    popup_->show();
}

void PopupSliderItem::sliderMoved(double value, bool dragging) {
    value_ = value;
    update();
    // Intermediate notifications go out only for a live item while dragging. The position set on
    // release reports nothing here, because sliderReleased follows with the user change.
    if (live_ && dragging) notify(BR_ADM_INTERMEDIATE_CHANGED);
}

void PopupSliderItem::sliderReleased() { notify(BR_ADM_USER_CHANGED); }

} // namespace brhost::adm
