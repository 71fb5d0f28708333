// Automation of the host's dialogs for tests and demos. Everything runs on
// the UI thread from inside the modal runs' event loops: register what to do
// when a dialog opens (a callback, or a script of queued steps), then let the
// plug-in run its dialogs. Actions are delivered as the events a user's
// mouse and keyboard would produce; nothing waits on time.
//
// Script form (one step a line; blank lines and lines starting with # are
// skipped; item points are pixels in the item, default its centre):
//
//   wait NAME                 wait until the running dialog is the one created
//                             with NAME, the rest of the line (e.g. "Brindel",
//                             "Libraries", "About Brindel")
//   click ID [X Y]            press and release the mouse on item ID
//   drag ID X1 Y1 X2 Y2 [N]   press at (X1,Y1), move in N steps (default 4) to
//                             (X2,Y2), release there
//   press ID [X Y]            press the mouse on item ID and hold it
//   release ID [X Y]          release the mouse held on item ID
//   clock virtual|real        run the tick count and the timers on virtual
//                             time, which stands still until advanced (or
//                             on real time again)
//   advance MS                move virtual time on by MS milliseconds,
//                             firing the timers due on the way in order
//   reach user|any            user: from here on, a pointer or key step on
//                             an item a person could not reach (hidden,
//                             disabled, outside the window) is skipped and
//                             written as "skipped: line N: item ID WHY";
//                             any (the default): every item is acted on
//   type ID TEXT              focus item ID and type TEXT (rest of the line)
//   key NAME [ID]             press a key at item ID (default: the focused
//                             control): Return, Escape, Tab, Up, Down, Left,
//                             Right, Backspace, Delete, or one character
//   choose ID INDEX           choose entry INDEX of pop-up list ID
//   commit                    commit the focused field, as losing focus does
//   expect ID FIELD VALUE     stop with an error unless the item's FIELD
//                             (text, value, visible, enabled) equals VALUE
//                             (value compares as a number, visible/enabled
//                             as 0/1; text "" is an empty text)
//   print ID                  write the item's state as one line
//   screenshot PATH           write the running dialog as a PNG
//   press-window X Y          press on document window 0 at (X,Y)
//   drag-window X1 Y1 X2 Y2 [N]  press, drag and release on document window 0
//   release-window X Y        release on document window 0
//   alert ok                  answer the next alert with OK
//   save PATH | save cancel   answer the next save-file dialog
//
// While a script runs, an alert it did not answer is closed with OK and
// written as "alert: TEXT", a save dialog it did not answer is cancelled and
// written as "save dialog cancelled: PROMPT".
//   end ID                    end the running dialog's modal run with ID
//
// A step that needs a dialog waits for the next modal run when none runs.
// After a failed step, and on the offscreen platform after the last step,
// every dialog that opens is ended at once as cancelled (item 2) and noted
// in errors(), so a headless run never waits for a user. Offscreen, the
// script fails the same way when a dialog opens while it waits for another
// one, when it waits for another one while a dialog stays open, and when a
// dialog is still open after its last step.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace brhost::adm {
class AdmDialog;
}

namespace brhost::adm::automation {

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
    QRect bounds; // dialog coordinates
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

// A parsed script run step by step as dialogs open.
class Script {
public:
    Script();
    ~Script();
    // False with a message naming the line when a step cannot be read.
    bool load(const QString& text, QString* error);
    // Takes the dialog-shown slot and starts running steps.
    void start();
    bool finished() const;
    // Failed expectations and steps that could not act.
    const QStringList& errors() const;
    // Receives print output (default: stdout).
    void setOutput(std::function<void(const QString&)> output);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace brhost::adm::automation
