// The script form of the automation layer: steps parsed up front, run from
// the modal runs' event loops as dialogs open.
#include "hostapp/adm/automation.h"

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/modal_runs.h"
#include "hostapp/adm/window_services.h"

#include <QGuiApplication>
#include <QPointer>

#include <cmath>
#include <cstdio>

namespace brhost::adm::automation {

namespace {

struct Step {
    int line = 0;
    QString verb;
    QStringList args;
    QString rest; // text after the verb and the first argument (for "type")
};

bool needsDialog(const QString& verb) {
    return verb != "alert" && verb != "save" && verb != "press-window" && verb != "drag-window" &&
           verb != "release-window" && verb != "clock" && verb != "advance" && verb != "reach";
}

// Steps a person does with the pointer or keyboard on one item (the first
// argument); "key" only when it names an item.
bool actsOnItem(const Step& step) {
    static const QStringList verbs = {"click", "drag", "press", "release", "type", "choose"};
    return verbs.contains(step.verb) || (step.verb == "key" && step.args.size() > 1);
}

// Why a person could not act on the item now (hidden, disabled, or lying
// outside the window), or an empty text when they could.
QString unreachable(AdmDialog* dialog, ItemWidget* item) {
    if (!item->isVisibleTo(dialog)) return "hidden";
    if (!item->isEnabled()) return "disabled";
    if (!dialog->rect().intersects(QRect(item->mapTo(dialog, QPoint(0, 0)), item->size())))
        return "out of view";
    return {};
}

int keyNamed(const QString& name, QString* text) {
    // clang-format off
    static const std::pair<const char*, int> named[] = {
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},   {"Escape", Qt::Key_Escape},
        {"Tab", Qt::Key_Tab},       {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},   {"Backspace", Qt::Key_Backspace},
        {"Delete", Qt::Key_Delete}, {"Space", Qt::Key_Space},
    };
    // clang-format on
    for (const auto& [n, key] : named)
        if (name.compare(n, Qt::CaseInsensitive) == 0) {
            if (key == Qt::Key_Space) *text = " ";
            return key;
        }
    if (name.size() == 1) {
        *text = name;
        const char16_t u = name.at(0).toUpper().unicode();
        return u < 0x7F ? int(u) : int(Qt::Key_unknown);
    }
    return 0;
}

// Arity (minimum, maximum) of each verb.
bool arityOk(const QString& verb, qsizetype n) {
    struct A {
        const char* verb;
        int min, max;
    };
    // clang-format off
    static const A table[] = {
        {"wait", 1, 1},         {"click", 1, 3},          {"drag", 5, 6},
        {"type", 2, 1000},      {"key", 1, 2},            {"choose", 2, 2},
        {"commit", 0, 0},       {"expect", 3, 1000},      {"print", 1, 1},
        {"screenshot", 1, 1},   {"press-window", 2, 2},   {"drag-window", 4, 5},
        {"release-window", 2, 2}, {"alert", 1, 1},        {"save", 1, 1},
        {"end", 1, 1},          {"press", 1, 3},          {"release", 1, 3},
        {"clock", 1, 1},        {"advance", 1, 1},        {"reach", 1, 1},
    };
    // clang-format on
    for (const A& a : table)
        if (verb == a.verb) return n >= a.min && n <= a.max;
    return false;
}

} // namespace

struct Script::State {
    std::vector<Step> steps;
    size_t next = 0;
    QStringList errors;
    bool failed = false;
    // "reach user": steps on items a person could not act on are skipped.
    bool userReach = false;
    // Checks queued on the event loop hold this weakly: the script may be gone.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    std::function<void(const QString&)> output = [](const QString& line) {
        std::fputs((line + "\n").toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    };

    void fail(const Step& step, const QString& message) {
        errors << QString("line %1: %2").arg(step.line).arg(message);
        failed = true;
        next = steps.size();
        // A failed script leaves nothing waiting on the user.
        if (AdmDialog* d = runningDialog()) endModalRun(d, 2);
    }

    int number(const Step& step, int index, bool* ok) const {
        return step.args.value(index).toInt(ok);
    }

    void runSteps() {
        while (next < steps.size()) {
            const Step& step = steps[next];
            AdmDialog* dialog = runningDialog();
            if (needsDialog(step.verb) && !dialog) break;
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
        if (!userReach || !actsOnItem(step)) return true;
        const int32_t id = step.verb == "key" ? step.args[1].toInt() : step.args[0].toInt();
        ItemWidget* item = dialog ? dialog->item(id) : nullptr;
        if (!item) return true; // reported as a missing item
        const QString why = unreachable(dialog, item);
        if (why.isEmpty()) return true;
        output(QString("skipped: line %1: item %2 %3").arg(step.line).arg(id).arg(why));
        return false;
    }

    void execute(const Step& step, AdmDialog* dialog) {
        bool ok = true;
        auto num = [&](int i) {
            bool good = false;
            const int v = number(step, i, &good);
            ok = ok && good;
            return v;
        };
        const QString& verb = step.verb;
        if (verb == "wait") return;
        if (!reachable(step, dialog)) return;
        if (verb == "click") {
            const int id = num(0);
            std::optional<QPoint> at;
            if (step.args.size() == 3) at = QPoint(num(1), num(2));
            if (ok && !click(dialog, id, at)) fail(step, "no item " + step.args[0]);
        } else if (verb == "press" || verb == "release") {
            const int id = num(0);
            std::optional<QPoint> at;
            if (step.args.size() == 3) at = QPoint(num(1), num(2));
            if (step.args.size() == 2) ok = false;
            const bool done =
                verb == "press" ? pressItem(dialog, id, at) : releaseItem(dialog, id, at);
            if (ok && !done) fail(step, "no item " + step.args[0]);
        } else if (verb == "reach") {
            if (step.args[0] != "user" && step.args[0] != "any")
                return fail(step, "reach is user or any, not " + step.args[0]);
            userReach = step.args[0] == "user";
        } else if (verb == "clock") {
            if (step.args[0] != "virtual" && step.args[0] != "real")
                return fail(step, "the clock is virtual or real, not " + step.args[0]);
            useVirtualClock(step.args[0] == "virtual");
        } else if (verb == "advance") {
            const int ms = num(0);
            if (ok && ms < 0) return fail(step, "time only moves forward");
            if (ok) advanceClock(uint32_t(ms));
        } else if (verb == "drag") {
            const int id = num(0);
            const QPoint from(num(1), num(2)), to(num(3), num(4));
            const int n = step.args.size() > 5 ? num(5) : 4;
            if (ok && !drag(dialog, id, from, to, std::max(1, n)))
                fail(step, "no item " + step.args[0]);
        } else if (verb == "type") {
            const int id = num(0);
            if (ok && !typeText(dialog, id, step.rest)) fail(step, "no item " + step.args[0]);
        } else if (verb == "key") {
            QString text;
            const int key = keyNamed(step.args[0], &text);
            const int id = step.args.size() > 1 ? num(1) : 0;
            if (!key) return fail(step, "unknown key " + step.args[0]);
            if (ok && !pressKey(dialog, key, id, {}, text)) fail(step, "no item " + step.args[1]);
        } else if (verb == "choose") {
            const int id = num(0), index = num(1);
            if (ok && !chooseEntry(dialog, id, index)) fail(step, "no pop-up list " + step.args[0]);
        } else if (verb == "commit") {
            commitFocused(dialog);
        } else if (verb == "expect") {
            const int id = num(0);
            const ItemState s = readItem(dialog, id);
            const QString& field = step.args[1];
            QString wanted = step.args.mid(2).join(' ');
            if (field == "text" && wanted == "\"\"") wanted.clear(); // "" stands for an empty text
            if (!ok || !s.exists) return fail(step, "no item " + step.args[0]);
            QString actual;
            bool same = false;
            if (field == "text") {
                actual = s.text;
                same = actual == wanted;
            } else if (field == "value") {
                actual = QString::number(s.value);
                bool good = false;
                const double w = wanted.toDouble(&good);
                same = good && std::fabs(w - s.value) < 1e-4;
            } else if (field == "visible" || field == "enabled") {
                actual = (field == "visible" ? s.visible : s.enabled) ? "1" : "0";
                same = actual == wanted;
            } else {
                return fail(step, "unknown field " + field);
            }
            if (!same)
                fail(step, QString("item %1 %2 is \"%3\", expected \"%4\"")
                               .arg(id)
                               .arg(field, actual, wanted));
        } else if (verb == "print") {
            const int id = num(0);
            const ItemState s = readItem(dialog, id);
            if (!ok || !s.exists) return fail(step, "no item " + step.args[0]);
            output(QString("item %1 text=\"%2\" value=%3 visible=%4 enabled=%5 bounds=%6,%7,%8,%9")
                       .arg(id)
                       .arg(s.text)
                       .arg(s.value)
                       .arg(int(s.visible))
                       .arg(int(s.enabled))
                       .arg(s.bounds.left())
                       .arg(s.bounds.top())
                       .arg(s.bounds.width())
                       .arg(s.bounds.height()));
        } else if (verb == "screenshot") {
            if (!saveScreenshot(dialog, step.args[0])) fail(step, "cannot write " + step.args[0]);
        } else if (verb == "press-window" || verb == "release-window") {
            QWidget* window = documentWindow(0);
            const QPoint at(num(0), num(1));
            if (!window) return fail(step, "no document window");
            if (ok && verb == "press-window") pressWindow(window, at);
            else if (ok) releaseWindow(window, at);
        } else if (verb == "drag-window") {
            QWidget* window = documentWindow(0);
            const QPoint from(num(0), num(1)), to(num(2), num(3));
            const int n = step.args.size() > 4 ? std::max(1, num(4)) : 4;
            if (!window) return fail(step, "no document window");
            if (!ok) return fail(step, "bad number");
            pressWindow(window, from);
            for (int i = 1; i <= n; ++i) moveWindowMouse(window, from + (to - from) * i / n, true);
            releaseWindow(window, to);
        } else if (verb == "alert") {
            answerNextAlert();
        } else if (verb == "save") {
            answerNextSaveDialog(step.args[0] == "cancel" ? QString() : step.args[0]);
        } else if (verb == "end") {
            const int id = num(0);
            if (ok) endModalRun(dialog, id);
        }
        if (!ok) fail(step, "bad number");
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
        QStringList words = line.split(' ', Qt::SkipEmptyParts);
        Step step;
        step.line = lineNumber;
        step.verb = words.takeFirst();
        step.args = words;
        if (step.verb == "wait" && words.size() > 1) {
            // Dialog names may hold spaces ("About Brindel"): the name is the
            // rest of the line.
            step.args = QStringList{line.mid(step.verb.size()).trimmed()};
        }
        if (step.verb == "type" && !words.isEmpty()) {
            // The text is everything after the item id and one space, read
            // from the untrimmed line: text may be or end in blanks.
            const qsizetype idAt = raw.indexOf(words[0], raw.indexOf(step.verb) + 4);
            step.rest = raw.mid(idAt + words[0].size() + 1);
            if (!step.rest.isEmpty()) step.args = QStringList{words[0], step.rest};
        }
        if (!arityOk(step.verb, step.args.size())) {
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
    state_->output = std::move(output);
}

} // namespace brhost::adm::automation
