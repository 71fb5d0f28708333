#include "hostapp/adm/key_routing.h"

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/events.h"
#include "hostapp/adm/handles.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/modal_runs.h"
#include "hostapp/adm/mouse_watch.h"
#include "hostapp/adm/plugin_cursor.h"
#include "hostapp/adm/radio_groups.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace brhost::adm {
namespace {

int& bypassDepth() {
    static int depth = 0;
    return depth;
}

bool isReturn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// +1 for the arrows that move to the next radio button, -1 for the others.
int arrowStep(int key) {
    if (key == Qt::Key_Down || key == Qt::Key_Right) return 1;
    if (key == Qt::Key_Up || key == Qt::Key_Left) return -1;
    return 0;
}

// Windows that keep their input during a modal run: the running dialog, the
// pop-ups it opens and the host's own modal dialogs (alerts, file dialogs).
bool keepsInput(QWidget* window) {
    if (!window) return true;
    if (window == innermostModalDialog()) return true;
    if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) return true;
    return window->windowModality() != Qt::NonModal;
}

// The window a press outside the running dialog grabbed the mouse for: the
// drag that follows reaches the watch wherever on the screen it goes, over
// other programs' windows too, until the button is released.
QPointer<QWidget>& grabHolder() {
    static QPointer<QWidget> holder;
    return holder;
}

void holdMouse(QWidget* widget) {
    if (grabHolder()) return;
    grabHolder() = widget;
    widget->grabMouse();
}

void letMouseGo() {
    QPointer<QWidget> holder = grabHolder();
    grabHolder() = nullptr;
    if (holder && QWidget::mouseGrabber() == holder) holder->releaseMouse();
}

class InputRouter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: return routeKey(receiver, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::Wheel: return modalDepth() > 0 && blocked(receiver);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return routeMouse(receiver, static_cast<QMouseEvent*>(event));
        default: return false;
        }
    }

private:
    static bool blocked(QObject* receiver) {
        auto* widget = qobject_cast<QWidget*>(receiver);
        return widget && !keepsInput(widget->window());
    }

    bool routeMouse(QObject* receiver, QMouseEvent* event) {
        if (event->type() == QEvent::MouseMove && qobject_cast<QWidget*>(receiver))
            releasePluginCursor();
        const bool leftReleased =
            event->type() == QEvent::MouseButtonRelease && event->button() == Qt::LeftButton;
        if (leftReleased && receiver == grabHolder()) letMouseGo();
        if (modalDepth() == 0) return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || keepsInput(widget->window())) return false;
        int32_t message = 0;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (event->button() == Qt::LeftButton) message = BR_MSG_NC_LBUTTON_DOWN;
            break;
        case QEvent::MouseMove: message = BR_MSG_NC_MOUSE_MOVE; break;
        case QEvent::MouseButtonRelease:
            if (event->button() == Qt::LeftButton) message = BR_MSG_NC_LBUTTON_UP;
            break;
        default: break;
        }
        if (message == BR_MSG_NC_LBUTTON_DOWN) holdMouse(widget);
        // The other windows are disabled while the run lasts: whatever the
        // watch answers, they never see the event.
        if (message) {
            const QPoint global = event->globalPosition().toPoint();
            deliverToWatch(message, hitTestOf(widget), global);
        }
        return true;
    }

    bool routeKey(QObject* receiver, QKeyEvent* event) {
        if (KeyRoutingBypass::active()) return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget) return false;
        if (modalDepth() > 0 && !keepsInput(widget->window())) return true;
        QPointer<AdmDialog> dialog = dialogOf(widget);
        if (!dialog) return false;

        Tracker tracker;
        tracker.action = BR_ADM_ACTION_KEY_STROKE;
        tracker.modifiers = modifierBits(event->modifiers());
        tracker.character = trackerCharacter(*event);
        tracker.key = event;
        if (dialog->wantsKeyStrokes()) {
            LiveScope live(&tracker);
            dialog->trackProc(dialogRef(dialog), trackerRef(&tracker));
            if (tracker.aborted || !dialog) return true;
        }

        const int key = event->key();
        const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        QPointer<ItemWidget> item = itemOf(widget);
        // Tab leaves the field that has the focus: what was typed there is
        // committed now, not only when a focus-out event comes (a window
        // that is not active, as offscreen, gets none, and the typed text
        // would stay uncommitted).
        if (tab) {
            dialog->commitFocusedEdit();
            if (!dialog) return true;
        }
        if (item && item->isEditField() && !tab) {
            Tracker itemTracker = tracker;
            itemTracker.defaultDone = false;
            const bool special = isReturn(key) || key == Qt::Key_Escape;
            if (special) itemTracker.defaultDone = true; // Return and Escape are not typed
            item->track(itemTracker);
            if (!item || itemTracker.aborted) return true;
            if (!itemTracker.defaultDone) item->deliverKey(event);
            if (!special) return true;
            if (isReturn(key) && item) item->commitEdit();
        }
        if (item && item->takesKeyStrokes() && !tab) {
            // A focused control the plug-in draws: its track procedure hears
            // the key; what it leaves goes on to the dialog's own keys.
            Tracker itemTracker = tracker;
            itemTracker.defaultDone = true; // there is no native control to type into
            if (item->track(itemTracker) || itemTracker.aborted || !item) return true;
        }
        if (item && item->kind() == BR_ITEM_RADIO_BUTTON && arrowStep(key)) {
            moveRadioChoice(item, arrowStep(key));
            return true;
        }
        if (!dialog) return true;
        if (isReturn(key)) {
            dialog->pressDefault();
            return true;
        }
        if (key == Qt::Key_Escape) {
            dialog->pressCancel();
            return true;
        }
        return false;
    }
};

} // namespace

KeyRoutingBypass::KeyRoutingBypass() { ++bypassDepth(); }
KeyRoutingBypass::~KeyRoutingBypass() { --bypassDepth(); }
bool KeyRoutingBypass::active() { return bypassDepth() > 0; }

void ensureInputRouter() {
    static QPointer<InputRouter> router;
    if (router || !qApp) return;
    router = new InputRouter;
    router->setParent(qApp);
    qApp->installEventFilter(router);
}

} // namespace brhost::adm
