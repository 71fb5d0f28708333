/*
 * Builds a fixed-size top-level window from a plug-in dialog template: dialog units become pixels,
 * offset from the primary screen's free area, with one item widget per template entry. Invalidated
 * rectangles build up in a dirty region until updateNow paints them at once. Return, Escape and
 * the close box go through the default or Cancel button. Teardown is either the destructor or
 * retire, which deletes now or later depending on the busy count that DialogBusy keeps.
 */
#include "hostapp/adm/adm_dialog.h"

#include "hostapp/adm/dialog_units.h"
#include "hostapp/adm/fonts.h"
#include "hostapp/adm/handles.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/key_routing.h"
#include "hostapp/adm/modal_runs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace brhost::adm {

AdmDialog::AdmDialog(BrPluginRef plugin, const BrDialogTemplate& tmpl, const QString& name)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), plugin_(plugin),
      name_(name) {
    registerLive(this);
    ensureInputRouter();
    setObjectName(name);
    setWindowTitle(tmpl.title ? QString::fromUtf8(tmpl.title) : name);
    setAutoFillBackground(true);
    setFont(fontFor(BR_ADM_FONT_DIALOG));
    const QRect frame = toPixels(tmpl.x, tmpl.y, tmpl.width, tmpl.height);
    setFixedSize(frame.size());
    QPoint origin(0, 0);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        origin = screen->availableGeometry().topLeft();
    move(origin + frame.topLeft());
    items_.reserve(size_t(tmpl.itemCount));
    for (int32_t i = 0; i < tmpl.itemCount; ++i) {
        ItemWidget* item = createItem(this, tmpl.items[i]);
        // Earlier items lie above later ones, as in the platform's dialogs.
        item->lower();
        items_.push_back(item);
    }
}

AdmDialog::~AdmDialog() {
    abandonModalRuns(this);
    destroyItems();
    unregisterLive(this);
}

ItemWidget* AdmDialog::item(int32_t id) const {
    for (ItemWidget* item : items_)
        if (item->id() == id) return item;
    return nullptr;
}

QColor AdmDialog::background() const { return palette().color(QPalette::Window); }

void AdmDialog::invalidateRect(const QRect& rect) {
    dirty_ += rect;
    update(rect);
}

void AdmDialog::updateNow() {
    if (dirty_.isEmpty()) return;
    // The region is cleared before painting, so rectangles invalidated during the repaint stay for
    // the next updateNow instead of being lost.
    const QRegion region = dirty_;
    dirty_ = QRegion();
    repaint(region);
}

void AdmDialog::pressDefault() {
    ItemWidget* button = nullptr;
    for (ItemWidget* item : items_)
        if (item->kind() == BR_ITEM_DEFAULT_BUTTON) {
            button = item;
            break;
        }
    if (!button) return;
    if (button->isHidden() || !button->isEnabled()) return;
    button->notify(BR_ADM_USER_CHANGED);
}

void AdmDialog::pressCancel() {
    // When item 2 is a button, Cancel acts only through it, and does nothing while it is hidden or
    // disabled; otherwise the run ends with result 2.
    ItemWidget* cancel = item(2);
    if (cancel &&
        (cancel->kind() == BR_ITEM_PUSH_BUTTON || cancel->kind() == BR_ITEM_DEFAULT_BUTTON)) {
        if (!cancel->isHidden() && cancel->isEnabled()) cancel->notify(BR_ADM_USER_CHANGED);
        return;
    }
    endModalRun(this, 2);
}

void AdmDialog::commitFocusedEdit() {
    ItemWidget* item = itemOf(focusWidget());
    if (item && item->isEditField()) item->commitEdit();
}

bool AdmDialog::wantsKeyStrokes() const {
    // The plug-in asks with the key-stroke bit or with the all-events bit.
    return trackProc && (mask & (BR_ADM_MASK_KEY_STROKES | int32_t(0x80000000u)));
}

void AdmDialog::destroyItems() {
    for (ItemWidget* item : items_) item->runDestroyProc();
    // Every destroy procedure runs before any deletion, and items_ is emptied first so item()
    // finds nothing while items are being deleted.
    std::vector<ItemWidget*> doomed;
    doomed.swap(items_);
    for (ItemWidget* item : doomed) delete item;
}

void AdmDialog::setVisible(bool visible) {
    // hiding_ is true only inside QWidget::setVisible, so focus-out handling can tell a hide from
    // a real loss of focus.
    hiding_ = !visible;
    QWidget::setVisible(visible);
    hiding_ = false;
}

void AdmDialog::retire() {
    // A second retire does nothing.
    if (retired_) return;
    retired_ = true;
    abandonModalRuns(this);
    hide();
    for (ItemWidget* item : items_) item->runDestroyProc();
    unregisterLive(this);
    for (ItemWidget* item : items_) unregisterLive(item);
    // A busy count above zero means a procedure of this dialog is still on the stack, so deletion
    // waits for the event loop.
    if (busy > 0) deleteLater();
    else delete this;
}

void AdmDialog::closeEvent(QCloseEvent* event) {
    // The window's close box is Cancel while the dialog runs.
    event->ignore();
    // The close is always ignored: during a modal run it becomes Cancel, and otherwise the window
    // only hides.
    if (isModalRunning(this)) pressCancel();
    else hide();
}

} // namespace brhost::adm
