/*
 * Implements what every dialog item shares. Each item is registered as a live handle for its whole
 * lifetime and placed from the template's dialog units. Mouse presses, drags and releases go
 * through a stack Tracker to the track procedure, and a release the procedure accepts is followed
 * by a user-changed notification. Drawing goes through paintItem, which wraps the painter in a
 * Drawer for the draw procedure or the kind's default; kinds that adopt a native control draw the
 * plug-in's drawing on a transparent overlay child instead. Every call into the plug-in first
 * checks that the dialog is not retired and marks it busy for the call.
 */
#include "hostapp/adm/item_widget.h"

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/dialog_units.h"
#include "hostapp/adm/drawer.h"
#include "hostapp/adm/events.h"
#include "hostapp/adm/fonts.h"
#include "hostapp/adm/handles.h"
#include "hostapp/adm/key_routing.h"
#include "hostapp/adm/modal_runs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace brhost::adm {
namespace {

// Draws the plug-in's drawing of a native item above the native control.
class DrawOverlay : public QWidget {
public:
    // Mouse events pass through to the native control beneath, and no background is filled, so the
    // control shows wherever the plug-in draws nothing.
    explicit DrawOverlay(ItemWidget* owner) : QWidget(owner), owner_(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(owner->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        owner_->paintItem(painter);
    }

private:
    ItemWidget* owner_;
};

} // namespace

ItemWidget::ItemWidget(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : QWidget(dialog), resourceId_(tmpl.resourceId), flags_(tmpl.flags), dialog_(dialog),
      id_(tmpl.id), kind_(tmpl.kind) {
    // From here until the destructor, toItem accepts this widget's handle.
    registerLive(this);
    setGeometry(toPixels(tmpl.x, tmpl.y, tmpl.width, tmpl.height));
    // A null template text leaves the item's text empty.
    if (tmpl.text) text_ = QString::fromUtf8(tmpl.text);
    // font_ still holds its default here, so every item starts with the dialog font.
    setFont(fontFor(font_));
}

ItemWidget::~ItemWidget() { unregisterLive(this); }

// Parenting the control makes the item own it; resizeEvent and applyFont keep its size and font in
// step afterwards.
void ItemWidget::adoptNative(QWidget* native) {
    native_ = native;
    native->setParent(this);
    native->setGeometry(rect());
    native->setFont(font());
    native->show();
}

void ItemWidget::setDrawProc(BrADMItemDrawProc proc) {
    drawProc_ = proc;
    // The overlay is made once, only for items with a native control and a procedure; clearing the
    // procedure later just hides it.
    if (native_ && proc && !overlay_) {
        overlay_ = new DrawOverlay(this);
        overlay_->show();
        overlay_->raise();
    }
    if (overlay_) overlay_->setVisible(proc != nullptr);
    invalidateItem();
}

void ItemWidget::notify(const char* type) {
    // A retired dialog gets no more calls into the plug-in, so the notification is dropped.
    if (dialog_->isRetired()) return;
    DialogBusy busy(dialog_);
    Notifier notifier{this, type};
    // The notifier's handle is valid only for the duration of this call.
    LiveScope live(&notifier);
    if (notifyProc) notifyProc(itemRef(this), notifierRef(&notifier));
    else defaultNotify(notifier);
}

bool ItemWidget::track(Tracker& tracker) {
    if (dialog_->isRetired()) return false;
    DialogBusy busy(dialog_);
    LiveScope live(&tracker);
    // When a procedure is set, its answer is final; this call does not run the default.
    if (trackProc) return trackProc(itemRef(this), trackerRef(&tracker)) != 0;
    return defaultTrack(tracker);
}

void ItemWidget::runDestroyProc() {
    // The flag makes any later call do nothing, so the procedure runs at most once.
    if (destroyed_) return;
    destroyed_ = true;
    if (destroyProc) destroyProc(itemRef(this));
}

bool ItemWidget::defaultTrack(Tracker& tracker) {
    // A key stroke not yet typed and not aborted is delivered to the control once; setting
    // defaultDone keeps it from being delivered twice.
    if (tracker.key && !tracker.defaultDone && !tracker.aborted) {
        tracker.defaultDone = true;
        deliverKey(tracker.key);
        return true;
    }
    // A click: the press and the release both inside the item.
    return tracker.action == BR_ADM_ACTION_BUTTON_RELEASED && rect().contains(tracker.point);
}

void ItemWidget::defaultDraw(Drawer&) {}

void ItemWidget::defaultNotify(Notifier& notifier) {
    // The dialog's OK and Cancel end its modal run with their own id.
    const bool button = kind_ == BR_ITEM_PUSH_BUTTON || kind_ == BR_ITEM_DEFAULT_BUTTON;
    // Any other id or notification type does nothing.
    if (button && (id_ == 1 || id_ == 2) && notifier.type == BR_ADM_USER_CHANGED)
        endModalRun(dialog_, id_);
}

void ItemWidget::activate() {
    QWidget* target = native_ ? native_ : this;
    // Moving the focus elsewhere commits the edit that holds it first; activating the already
    // focused widget commits nothing.
    if (dialog_->focusWidget() != target) dialog_->commitFocusedEdit();
    target->setFocus(Qt::OtherFocusReason);
}

void ItemWidget::setItemText(const QString& text) {
    text_ = text;
    update();
}

int32_t ItemWidget::intValue() const {
    const double v = floatValue();
    // Clamping before rounding makes huge values saturate instead of overflowing; halves round
    // away from zero, so 2.5 gives 3 and -2.5 gives -3.
    return int32_t(std::lround(std::clamp(v, -2147483648.0, 2147483647.0)));
}

void ItemWidget::setFloatValue(double value) {
    value_ = value;
    valueChanged();
}

void ItemWidget::setMinValue(double value, bool isFloat) {
    min_ = value;
    hasMin_ = true;
    // Once either bound arrives as a float, the range stays float even if a later bound is an
    // integer.
    floatRange_ = floatRange_ || isFloat;
}

void ItemWidget::setMaxValue(double value, bool isFloat) {
    max_ = value;
    hasMax_ = true;
    floatRange_ = floatRange_ || isFloat;
}

void ItemWidget::setItemFont(int32_t font) {
    font_ = font;
    applyFont();
}

void ItemWidget::applyFont() {
    setFont(fontFor(font_));
    if (native_) native_->setFont(font());
    update();
}

void ItemWidget::paintItem(QPainter& painter) {
    if (dialog_->isRetired()) return;
    DialogBusy busy(dialog_);
    // Saving and restoring the previous painter lets a nested paint of the same item leave
    // activePainter pointing at the outer one.
    QPainter* previous = activePainter_;
    activePainter_ = &painter;
    {
        // The inner scope ends the Drawer before activePainter is restored.
        Drawer drawer(painter, size(), dialog_->background());
        // Disabled items start drawing in the disabled colour; the procedure may still change it.
        if (!isEnabled()) drawer.setColour(interfaceColour(BR_ADM_COLOUR_DISABLED, {}));
        if (drawProc_) drawProc_(itemRef(this), drawerRef(&drawer));
        else defaultDraw(drawer);
    }
    activePainter_ = previous;
}

void ItemWidget::paintEvent(QPaintEvent*) {
    if (native_) return; // the native control paints; plug-in drawing goes on the overlay
    QPainter painter(this);
    paintItem(painter);
}

void ItemWidget::invalidateItem() {
    // Marked on the dialog too, so the dialog's update-now redraws it.
    dialog_->invalidateRect(geometry());
    if (overlay_) overlay_->update();
}

void ItemWidget::updateItemNow() {
    // Unlike update, repaint paints at once, before this call returns.
    repaint();
    if (overlay_) overlay_->repaint();
}

void ItemWidget::resizeEvent(QResizeEvent*) {
    if (native_) native_->setGeometry(rect());
    if (overlay_) overlay_->setGeometry(rect());
}

void ItemWidget::setMouseTracked(bool tracked) { mouseTracked_ = tracked; }

void ItemWidget::deliverKey(QKeyEvent* event) {
    QWidget* target = native_ ? native_ : this;
    // A widget that forwards its focus gets the key at its focus proxy, where typing lands.
    if (QWidget* focus = target->focusProxy()) target = focus;
    // While the bypass lives, the host's key filter lets the copy through, so it is not routed
    // back to a track procedure.
    KeyRoutingBypass bypass;
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(),
                   event->isAutoRepeat(), ushort(event->count()));
    QCoreApplication::sendEvent(target, &copy);
}

void ItemWidget::trackMouse(QMouseEvent* event, int32_t action) {
    Tracker tracker;
    tracker.action = action;
    tracker.point = event->position().toPoint();
    tracker.modifiers = modifierBits(event->modifiers());
    // The track procedure may delete the item; the guard then stops the notification.
    QPointer<ItemWidget> guard(this);
    const bool result = track(tracker);
    // Only an accepted, unaborted release notifies, so one click answered true yields one
    // user-changed notification.
    if (guard && action == BR_ADM_ACTION_BUTTON_RELEASED && result && !tracker.aborted)
        notify(BR_ADM_USER_CHANGED);
}

void ItemWidget::mousePressEvent(QMouseEvent* event) {
    // Untracked kinds and buttons other than the left keep Qt's normal handling.
    if (!mouseTracked_ || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // Drags and releases reach the track procedure only after a tracked press started here.
    pressed_ = true;
    trackMouse(event, BR_ADM_ACTION_BUTTON_PRESSED);
}

void ItemWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!mouseTracked_ || !pressed_) return QWidget::mouseMoveEvent(event);
    trackMouse(event, BR_ADM_ACTION_MOUSE_DRAGGED);
}

void ItemWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!mouseTracked_ || !pressed_ || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    trackMouse(event, BR_ADM_ACTION_BUTTON_RELEASED);
}

ItemWidget* itemOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        // The walk stops at a window, so a widget in a pop-up or any other top-level window
        // belongs to no item.
        if (w->isWindow()) return nullptr;
        if (auto* item = dynamic_cast<ItemWidget*>(w)) return item;
    }
    return nullptr;
}

AdmDialog* dialogOf(QWidget* widget) {
    // A null widget, or one whose top-level window is not an AdmDialog, answers null.
    return widget ? dynamic_cast<AdmDialog*>(widget->window()) : nullptr;
}

} // namespace brhost::adm
