// Automation of the host's dialogs for tests and demos. Everything runs on
// the UI thread from inside the modal runs' event loops: register what to do
// when a dialog opens (a callback, or a script of queued steps, script.h),
// then let the plug-in run its dialogs. Actions are delivered as the events a
// user's mouse and keyboard would produce; nothing waits on time.
#pragma once

#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace brhost::adm {
class AdmDialog;
}

namespace brhost::automation {

using adm::AdmDialog;

// The dialog of the innermost modal run, or null.
AdmDialog* runningDialog();
QString dialogName(const AdmDialog* dialog);
// Called, from the run's event loop, each time a modal run shows its dialog.
// One callback at a time (a script takes this slot too); null removes it.
void onDialogShown(std::function<void(AdmDialog*)> callback);

struct ItemState {
    bool exists = false;
    int32_t kind = 0;
    QString text;
    double value = 0;
    bool visible = false;
    bool enabled = false;
    bool focused = false; // holds the dialog's keyboard focus
    QRect bounds;         // dialog coordinates
};
ItemState readItem(AdmDialog* dialog, int32_t itemId);

// Mouse and keyboard on items; false when the item does not exist.
bool click(AdmDialog* dialog, int32_t itemId, std::optional<QPoint> at = std::nullopt,
           Qt::KeyboardModifiers modifiers = {});
bool drag(AdmDialog* dialog, int32_t itemId, QPoint from, QPoint to, int steps = 4,
          Qt::KeyboardModifiers modifiers = {});
// A press held until the release: what a user holding a button does.
bool pressItem(AdmDialog* dialog, int32_t itemId, std::optional<QPoint> at = std::nullopt);
bool releaseItem(AdmDialog* dialog, int32_t itemId, std::optional<QPoint> at = std::nullopt);
bool typeText(AdmDialog* dialog, int32_t itemId, const QString& text);
// itemId 0: the focused control (or the dialog).
bool pressKey(AdmDialog* dialog, int key, int32_t itemId = 0, Qt::KeyboardModifiers modifiers = {},
              const QString& text = QString());
bool chooseEntry(AdmDialog* dialog, int32_t itemId, int index);
void commitFocused(AdmDialog* dialog);

// Mouse on any other host window (local coordinates): what the mouse watch sees.
void pressWindow(QWidget* window, QPoint at);
void moveWindowMouse(QWidget* window, QPoint at, bool buttonDown);
void releaseWindow(QWidget* window, QPoint at);

// The left button (press, move, release) at a screen point, delivered where
// the window system would deliver it: to the widget holding the mouse grab,
// else to the host widget under the point. False when neither exists: the
// event belongs to another program and the host never hears of it. A move
// carries the button held since the last press here or on a window.
bool screenMouse(QEvent::Type type, QPoint global);

// Time: the virtual clock of the tick count and the UI timers (real time
// unless switched). Advancing fires the timers due on the way, in order.
void useVirtualClock(bool on);
void advanceClock(uint32_t ms);

// Images.
QImage grab(QWidget* window);
bool saveScreenshot(QWidget* window, const QString& path);

// The host's own modal windows: answer the next alert with OK, the next save
// dialog with a path (empty: cancel).
void answerNextAlert();
void answerNextSaveDialog(const QString& path);
// Forgets the answers queued for alerts and save dialogs that never came.
void dropPendingAnswers();
// Alerts nobody answered for: the handler hears the text, the alert is closed.
void setUnexpectedAlertHandler(std::function<void(const QString&)> handler);
// Save dialogs nobody answered for: the handler hears the prompt, the dialog
// is cancelled.
void setUnexpectedSaveDialogHandler(std::function<void(const QString&)> handler);

} // namespace brhost::automation
