// Steps parsed up front, run from the modal runs' event loops as dialogs
// open.
#include "hostapp/automation/script.h"

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/modal_runs.h"
#include "hostapp/automation/automation.h"
#include "hostapp/automation/script_verbs.h"

#include <QGuiApplication>
#include <QPointer>

#include <algorithm>
#include <cstdio>

namespace brhost::automation {

using adm::endModalRun;
using adm::ItemWidget;
using adm::setModalStartedHook;

namespace {

struct Step : ScriptStep {
    const ScriptVerb* definition = nullptr;
};

// Why a person could not act on the item now (hidden, disabled, or lying
// outside the window), or an empty text when they could.
QString unreachable(AdmDialog* dialog, ItemWidget* item) {
    if (!item->isVisibleTo(dialog)) return "hidden";
    if (!item->isEnabled()) return "disabled";
    if (!dialog->rect().intersects(QRect(item->mapTo(dialog, QPoint(0, 0)), item->size())))
        return "out of view";
    return {};
}

// The words after the verb and the first `skip` arguments: trimmed, or
// exactly as written after one space.
QString restOfLine(const QString& raw, const QStringList& words, int skip, bool exact) {
    qsizetype at = 0;
    for (int i = 0; i <= skip; ++i) at = raw.indexOf(words[i], at) + words[i].size();
    return exact ? raw.mid(at + 1) : raw.mid(at).trimmed();
}

} // namespace

struct Script::State : ScriptContext {
    std::vector<Step> steps;
    size_t next = 0;
    QStringList errors;
    bool failed = false;
    // "reach user": steps on items a person could not act on are skipped.
    bool userReach = false;
    // Checks queued on the event loop hold this weakly: the script may be gone.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    std::function<void(const QString&)> print = [](const QString& line) {
        std::fputs((line + "\n").toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    };

    void fail(const ScriptStep& step, const QString& message) override {
        errors << QString("line %1: %2").arg(step.line).arg(message);
        failed = true;
        next = steps.size();
        // A failed script leaves nothing waiting on the user.
        if (AdmDialog* d = runningDialog()) endModalRun(d, 2);
    }

    void output(const QString& line) override { print(line); }
    void setUserReach(bool on) override { userReach = on; }

    void runSteps() {
        while (next < steps.size()) {
            const Step& step = steps[next];
            AdmDialog* dialog = runningDialog();
            if (step.definition->needsDialog && !dialog) break;
            if (step.verb == "wait" && dialogName(dialog) != step.args[0]) break;
            ++next;
            execute(step, dialog);
        }
        if (!failed) checkStuck();
    }

    // Offscreen only the script acts: when it has run its last step, or
    // waits for another dialog, while a dialog still runs, nothing would
    // ever move on. Once the events the last step caused have run, such a
    // dialog is ended as cancelled and the script fails.
    void checkStuck() {
        if (QGuiApplication::platformName() != "offscreen") return;
        QPointer<AdmDialog> open = runningDialog();
        if (!open) return;
        QMetaObject::invokeMethod(
            qApp,
            [this, alive = std::weak_ptr<int>(lifetime), open, at = next] {
                if (alive.expired() || !open || runningDialog() != open || next != at || failed)
                    return;
                if (next >= steps.size()) {
                    errors << QString("dialog \"%1\" still open after the last step; cancelled")
                                  .arg(dialogName(open));
                    failed = true;
                    return endModalRun(open, 2);
                }
                const Step& step = steps[next];
                if (step.verb == "wait" && dialogName(open) != step.args[0])
                    fail(step, QString("waiting for \"%1\", but \"%2\" stays open")
                                   .arg(step.args[0], dialogName(open)));
            },
            Qt::QueuedConnection);
    }

    // True when the step may go on; notes a skipped one.
    bool reachable(const Step& step, AdmDialog* dialog) {
        const int argument = step.definition->itemArgument;
        if (!userReach || argument < 0 || step.args.size() <= argument) return true;
        const int32_t id = step.args[argument].toInt();
        ItemWidget* item = dialog ? dialog->item(id) : nullptr;
        if (!item) return true; // reported as a missing item
        const QString why = unreachable(dialog, item);
        if (why.isEmpty()) return true;
        output(QString("skipped: line %1: item %2 %3").arg(step.line).arg(id).arg(why));
        return false;
    }

    void execute(const Step& step, AdmDialog* dialog) {
        if (!reachable(step, dialog)) return;
        StepRun run(step, dialog, *this);
        step.definition->run(run);
        if (run.badNumber() && !run.failed()) run.fail("bad number");
    }
};

Script::Script() : state_(std::make_unique<State>()) {}
Script::~Script() {
    // A call that ended early (a refused block, an error) leaves the answers
    // its steps queued; the next script must not meet them.
    dropPendingAnswers();
    setModalStartedHook(nullptr);
    setUnexpectedAlertHandler(nullptr);
    setUnexpectedSaveDialogHandler(nullptr);
}

bool Script::load(const QString& text, QString* error) {
    state_->steps.clear();
    state_->next = 0;
    int lineNumber = 0;
    for (QString raw : text.split('\n')) {
        ++lineNumber;
        if (raw.endsWith('\r')) raw.chop(1);
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        Step step;
        step.line = lineNumber;
        step.verb = words[0];
        step.definition = findVerb(step.verb);
        step.args = words.mid(1);
        // A last argument that is the rest of the line (dialog names and
        // typed text may hold blanks) is read from the untrimmed line.
        const ScriptVerb* verb = step.definition;
        const qsizetype fixed = verb && verb->rest == ScriptVerb::Rest::Exact ? 1 : 0;
        if (verb && verb->rest != ScriptVerb::Rest::Words &&
            step.args.size() >= std::max(fixed, qsizetype(1))) {
            const QString tail =
                restOfLine(raw, words, int(fixed), verb->rest == ScriptVerb::Rest::Exact);
            if (!tail.isEmpty()) step.args = step.args.mid(0, fixed) << tail;
        }
        if (!verb || !acceptsArgumentCount(*verb, step.args.size())) {
            if (error) *error = QString("line %1: cannot read \"%2\"").arg(lineNumber).arg(line);
            state_->steps.clear();
            return false;
        }
        state_->steps.push_back(step);
    }
    return true;
}

void Script::start() {
    State* state = state_.get();
    setUnexpectedAlertHandler([state](const QString& text) { state->output("alert: " + text); });
    setUnexpectedSaveDialogHandler(
        [state](const QString& prompt) { state->output("save dialog cancelled: " + prompt); });
    onDialogShown([state](AdmDialog* dialog) {
        // After a failure every dialog that opens is cancelled.
        if (state->failed) return endModalRun(dialog, 2);
        if (state->next >= state->steps.size()) {
            // Offscreen nobody else could answer it: cancel rather than hang.
            if (QGuiApplication::platformName() != "offscreen") return;
            state->errors << QString("dialog \"%1\" opened after the last step; cancelled")
                                 .arg(dialogName(dialog));
            return endModalRun(dialog, 2);
        }
        const Step* next = &state->steps[state->next];
        if (next->verb == "wait" && dialogName(dialog) != next->args[0] &&
            QGuiApplication::platformName() == "offscreen") {
            // Nothing but the script could answer this dialog, and the script
            // waits for another one.
            return state->fail(*next, QString("waiting for \"%1\", but \"%2\" opened")
                                          .arg(next->args[0], dialogName(dialog)));
        }
        state->runSteps();
    });
    state->runSteps();
}

bool Script::finished() const { return state_->next >= state_->steps.size(); }

const QStringList& Script::errors() const { return state_->errors; }

void Script::setOutput(std::function<void(const QString&)> output) {
    state_->print = std::move(output);
}

} // namespace brhost::automation
