// The script form of the automation layer: one step a line, blank lines and
// lines starting with # skipped; item points are pixels in the item, default
// its centre. The steps are those of the verb table (script_verbs.h); the
// host prints their list with "brindel-host script-help".
//
// A step that needs a dialog waits for the next modal run when none runs.
// While a script runs, an alert it did not answer is closed with OK and
// written as "alert: TEXT", a save dialog it did not answer is cancelled and
// written as "save dialog cancelled: PROMPT".
//
// After a failed step, and on the offscreen platform after the last step,
// every dialog that opens is ended at once as cancelled (item 2) and noted
// in errors(), so a headless run never waits for a user. Offscreen, the
// script fails the same way when a dialog opens while it waits for another
// one, when it waits for another one while a dialog stays open, and when a
// dialog is still open after its last step.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace brhost::automation {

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

} // namespace brhost::automation
