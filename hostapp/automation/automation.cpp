/*
 * Drives the host's dialogs by synthesising the mouse and keyboard events a person would produce,
 * delivered synchronously with sendEvent. Item actions find the ItemWidget by id, pick the child a
 * pointer would hit, move the focus as a click or typing would (committing the edit that had it),
 * and guard with QPointer against widgets an event deletes. A process-wide HostAnswers queue
 * answers the host's own message boxes and file dialogs through a hook installed once on first
 * use. A shared held-button flag links the window and screen mouse calls so later moves carry the
 * right buttons.
 */
#include "hostapp/automation/automation.h"

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/host_modals.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/modal_runs.h"
#include "hostapp/adm/popup_list_item.h"
#include "hostapp/suites/host_clock.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>

#include <vector>

namespace brhost::automation {

using namespace adm;

namespace {

// alerts counts OK answers still owed. saves is consumed from the front, one path per save dialog.
// The handlers hear only dialogs that arrive when nothing is queued for them.
struct HostAnswers {
    int alerts = 0;
    std::vector<QString> saves; // empty string: cancel
    std::function<void(const QString&)> unexpectedAlert;
    std::function<void(const QString&)> unexpectedSave;
};

HostAnswers& answers() {
    static HostAnswers a;
    return a;
}

void answerHostModal(QDialog* dialog) {
    // A queued answer is used first; failing that, the handler hears the text and the box is
    // accepted; with neither, the box is left open for whoever is at the screen.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (answers().alerts > 0) {
            --answers().alerts;
            box->accept();
        } else if (answers().unexpectedAlert) {
            answers().unexpectedAlert(box->text());
            box->accept();
        }
        return;
    }
    // File dialogs follow the same order. An empty queued path cancels, and DontConfirmOverwrite
    // stops a second question from appearing over an existing file. Dialogs of any other type are
    // left alone.
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        if (answers().saves.empty()) {
            if (answers().unexpectedSave) {
                answers().unexpectedSave(files->windowTitle());
                files->reject();
            }
            return;
        }
        const QString path = answers().saves.front();
        answers().saves.erase(answers().saves.begin());
        if (path.isEmpty()) return files->reject();
        files->setOption(QFileDialog::DontConfirmOverwrite);
        files->selectFile(path);
        static_cast<QDialog*>(files)->accept();
    }
}

// Each function that queues an answer or sets a handler calls this, so the hook is set once, on
// first use.
void ensureHostModalAnswers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    setHostModalHook(answerHostModal);
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    // The event carries local, window and global positions, so a handler reading any of them sees
    // one consistent point.
    const QPointF pos(local);
    const QPointF window(target->mapTo(target->window(), local));
    const QPointF global(target->mapToGlobal(local));
    QMouseEvent event(type, pos, window, global, button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

// The left button held by a press on a host window outside the dialogs or on
// the screen, until its release.
bool& leftButtonHeld() {
    static bool held = false;
    return held;
}

// The widget a real pointer at the item point would hit.
QWidget* hitWidget(ItemWidget* item, QPoint at, QPoint* local) {
    // childAt returns the deepest child under the point, so the event goes where a real pointer
    // would land; with no child, the item itself takes it.
    QWidget* target = item->childAt(at);
    if (!target) target = item;
    *local = target->mapFrom(item, at);
    return target;
}

// Clicking a control that takes the focus moves the focus to it (and commits
// the field that had it).
void focusForClick(AdmDialog* dialog, QWidget* target) {
    if (!(target->focusPolicy() & Qt::ClickFocus)) return;
    if (dialog->focusWidget() == target) return;
    dialog->commitFocusedEdit();
    target->setFocus(Qt::MouseFocusReason);
}

int keyForCharacter(QChar c) {
    switch (c.unicode()) {
    case '\b': return Qt::Key_Backspace;
    case '\t': return Qt::Key_Tab;
    case '\r':
    case '\n': return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    default: break;
    }
    // Qt's letter key codes are the upper-case ASCII values, so 'a' maps to Qt::Key_A. Characters
    // outside printable ASCII give Key_unknown, and the event text still carries the character.
    const char16_t u = c.toUpper().unicode();
    return u >= 0x20 && u < 0x7F ? int(u) : int(Qt::Key_unknown);
}

} // namespace

AdmDialog* runningDialog() { return innermostModalDialog(); }

QString dialogName(const AdmDialog* dialog) { return dialog ? dialog->name() : QString(); }

void onDialogShown(std::function<void(AdmDialog*)> callback) {
    ensureHostModalAnswers();
    setModalStartedHook(std::move(callback));
}

ItemState readItem(AdmDialog* dialog, int32_t itemId) {
    ItemState state;
    ItemWidget* item = dialog ? dialog->item(itemId) : nullptr;
    if (!item) return state;
    state.exists = true;
    state.kind = item->kind();
    state.text = item->itemText();
    state.value = item->floatValue();
    state.visible = !item->isHidden();
    state.enabled = item->isEnabled();
    state.focused = itemOf(dialog->focusWidget()) == item;
    state.bounds = item->geometry();
    return state;
}

bool click(AdmDialog* dialog, int32_t itemId, std::optional<QPoint> at,
           Qt::KeyboardModifiers modifiers) {
    ItemWidget* item = dialog ? dialog->item(itemId) : nullptr;
    if (!item) return false;
    const QPoint point = at.value_or(item->rect().center());
    // A click is a drag with zero steps: a press and a release at the same point, with no moves
    // between them.
    return drag(dialog, itemId, point, point, 0, modifiers);
}

bool drag(AdmDialog* dialog, int32_t itemId, QPoint from, QPoint to, int steps,
          Qt::KeyboardModifiers modifiers) {
    // QPointer, because the press may close the dialog and delete the item or the target; global
    // points then fall back to QPoint(), and no events go to a deleted target.
    QPointer<ItemWidget> item = dialog ? dialog->item(itemId) : nullptr;
    if (!item) return false;
    QPoint local;
    QPointer<QWidget> target = hitWidget(item, from, &local);
    focusForClick(dialog, target);
    QWidget* popupBefore = QApplication::activePopupWidget();
    sendMouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton, modifiers);
    // A pop-up the press opened takes the rest of the gesture, as a real
    // pointer grab would.
    QWidget* popup = QApplication::activePopupWidget();
    if (popup && popup != popupBefore) target = popup;
    const QPoint globalFrom = item ? item->mapToGlobal(from) : QPoint();
    const QPoint globalTo = item ? item->mapToGlobal(to) : QPoint();
    for (int i = 1; i <= steps && target; ++i) {
        // Moves are spread evenly in screen coordinates. From (0,0) to (40,0) in 4 steps they land
        // at x=10, 20, 30 and 40, then the release comes at 40. The function still returns true if
        // the target vanished midway.
        const QPoint global = globalFrom + (globalTo - globalFrom) * i / steps;
        sendMouse(target, QEvent::MouseMove, target->mapFromGlobal(global), Qt::NoButton,
                  Qt::LeftButton, modifiers);
    }
    if (target)
        sendMouse(target, QEvent::MouseButtonRelease, target->mapFromGlobal(globalTo),
                  Qt::LeftButton, Qt::NoButton, modifiers);
    return true;
}

namespace {

// The left button going down or up on item ID, without the other half.
bool mouseButton(AdmDialog* dialog, int32_t itemId, std::optional<QPoint> at, bool down) {
    ItemWidget* item = dialog ? dialog->item(itemId) : nullptr;
    if (!item) return false;
    QPoint local;
    QWidget* target = hitWidget(item, at.value_or(item->rect().center()), &local);
    // Only a press moves the focus; a release never does. Both are sent without modifiers.
    if (down) focusForClick(dialog, target);
    sendMouse(target, down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local,
              Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
    return true;
}

} // namespace

bool pressItem(AdmDialog* dialog, int32_t itemId, std::optional<QPoint> at) {
    return mouseButton(dialog, itemId, at, true);
}

bool releaseItem(AdmDialog* dialog, int32_t itemId, std::optional<QPoint> at) {
    return mouseButton(dialog, itemId, at, false);
}

void useVirtualClock(bool on) { brhost::useVirtualClock(on); }

void advanceClock(uint32_t ms) { brhost::advanceClock(ms); }

bool pressKey(AdmDialog* dialog, int key, int32_t itemId, Qt::KeyboardModifiers modifiers,
              const QString& text) {
    if (!dialog) return false;
    QWidget* target = nullptr;
    if (itemId != 0) {
        ItemWidget* item = dialog->item(itemId);
        if (!item) return false;
        // The native widget takes the keys when the item has one, since that widget is what holds
        // the focus.
        target = item->nativeWidget() ? item->nativeWidget() : item;
        // A key typed into a field goes there with the focus, as a person's
        // does: the field that had the focus is committed first.
        if (item->isEditField() && dialog->focusWidget() != target) {
            dialog->commitFocusedEdit();
            target->setFocus(Qt::OtherFocusReason);
        }
    } else {
        target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    }
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    // The release is sent only if the press left the target alive; for example, a key that closes
    // the dialog gets no release.
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
    }
    return true;
}

bool typeText(AdmDialog* dialog, int32_t itemId, const QString& text) {
    ItemWidget* item = dialog ? dialog->item(itemId) : nullptr;
    if (!item) return false;
    QWidget* target = item->nativeWidget() ? item->nativeWidget() : item;
    if (dialog->focusWidget() != target) {
        dialog->commitFocusedEdit();
        target->setFocus(Qt::OtherFocusReason);
    }
    QPointer<AdmDialog> guard(dialog);
    QPointer<QWidget> field(target);
    for (QChar c : text) {
        // After a Tab the keys go where the focus went, as a person's do.
        const int32_t at = field && guard && guard->focusWidget() == field ? itemId : 0;
        if (!guard || !pressKey(guard, keyForCharacter(c), at, {}, QString(c))) return false;
    }
    return true;
}

bool chooseEntry(AdmDialog* dialog, int32_t itemId, int index) {
    auto* list = dynamic_cast<PopupListItem*>(dialog ? dialog->item(itemId) : nullptr);
    if (!list) return false;
    // The pending edit is committed before the list changes, as a click on the list would commit
    // it.
    dialog->commitFocusedEdit();
    list->choose(index);
    return true;
}

void commitFocused(AdmDialog* dialog) {
    if (dialog) dialog->commitFocusedEdit();
}

namespace {

// The left button on a host window outside the dialogs (window coordinates).
void windowMouse(QWidget* window, QPoint at, QEvent::Type type, bool buttonDown) {
    if (!window) return;
    // A press sets the shared held flag and a release clears it; a move leaves it as it is, and
    // screenMouse reads it for its moves.
    if (type != QEvent::MouseMove) leftButtonHeld() = type == QEvent::MouseButtonPress;
    QWidget* target = window->childAt(at) ? window->childAt(at) : window;
    sendMouse(target, type, target->mapFrom(window, at),
              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
              buttonDown ? Qt::LeftButton : Qt::NoButton, {});
}

} // namespace

void pressWindow(QWidget* window, QPoint at) {
    windowMouse(window, at, QEvent::MouseButtonPress, true);
}

void moveWindowMouse(QWidget* window, QPoint at, bool buttonDown) {
    windowMouse(window, at, QEvent::MouseMove, buttonDown);
}

void releaseWindow(QWidget* window, QPoint at) {
    windowMouse(window, at, QEvent::MouseButtonRelease, false);
}

bool screenMouse(QEvent::Type type, QPoint global) {
    // The mouse grabber takes precedence over the widget under the point, as the window system
    // would deliver it. A press outside every host widget does not count as holding the button.
    QWidget* target = QWidget::mouseGrabber();
    if (!target) target = QApplication::widgetAt(global);
    if (type == QEvent::MouseButtonPress) leftButtonHeld() = target != nullptr;
    if (type == QEvent::MouseButtonRelease) leftButtonHeld() = false;
    if (!target) return false;
    const bool button = type != QEvent::MouseMove;
    sendMouse(target, type, target->mapFromGlobal(global), button ? Qt::LeftButton : Qt::NoButton,
              leftButtonHeld() ? Qt::LeftButton : Qt::NoButton, {});
    return true;
}

QImage grab(QWidget* window) { return window ? window->grab().toImage() : QImage(); }

bool saveScreenshot(QWidget* window, const QString& path) {
    const QImage image = grab(window);
    // False for a null window as well as for a write that fails.
    return !image.isNull() && image.save(path, "PNG");
}

void answerNextAlert() {
    ensureHostModalAnswers();
    ++answers().alerts;
}

void answerNextSaveDialog(const QString& path) {
    ensureHostModalAnswers();
    answers().saves.push_back(path);
}

void dropPendingAnswers() {
    // Only queued answers are dropped; the unexpected-dialog handlers and the installed hook stay
    // in place.
    answers().alerts = 0;
    answers().saves.clear();
}

void setUnexpectedAlertHandler(std::function<void(const QString&)> handler) {
    ensureHostModalAnswers();
    answers().unexpectedAlert = std::move(handler);
}

void setUnexpectedSaveDialogHandler(std::function<void(const QString&)> handler) {
    ensureHostModalAnswers();
    answers().unexpectedSave = std::move(handler);
}

} // namespace brhost::automation
