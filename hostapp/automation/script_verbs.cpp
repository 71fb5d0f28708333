/*
 * Holds the table of script verbs and the run functions behind them. At load the script finds each
 * step's verb with findVerb and checks its argument count with acceptsArgumentCount; at run time
 * it calls the verb's run function with a StepRun. StepRun::number only records a bad argument, so
 * each run function reads its numbers first and checks badNumber() before acting; afterwards the
 * script fails the step with "bad number" if the run did not fail it. Argument counts come from
 * the same argument text the help shows, and scriptHelp wraps each verb's help into a column.
 */
#include "hostapp/automation/script_verbs.h"

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/modal_runs.h"
#include "hostapp/adm/window_services.h"
#include "hostapp/automation/automation.h"
#include "hostapp/automation/key_names.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace brhost::automation {

int StepRun::number(int i) {
    bool good = false;
    // value(i) gives an empty string past the end, which toInt reports as not good, so a missing
    // argument also counts as bad and reads as 0. Once set, badNumber_ stays set for the step.
    const int v = step.args.value(i).toInt(&good);
    badNumber_ = badNumber_ || !good;
    return v;
}

void StepRun::fail(const QString& message) {
    // Only the first failure of a step reaches the script, so one line reports one error.
    if (failed_) return;
    failed_ = true;
    script.fail(step, message);
}

namespace {

// An optional point given as two arguments from index i.
std::optional<QPoint> optionalPoint(StepRun& run, int i) {
    // Both coordinates must be present; a lone X yields no point.
    if (run.step.args.size() < i + 2) return std::nullopt;
    return QPoint(run.number(i), run.number(i + 1));
}

void failUnlessItem(StepRun& run, bool done, const QString& what = "no item ") {
    // A bad number is left for the script's "bad number" message instead. The default message
    // names the item as written in argument 0.
    if (!run.badNumber() && !done) run.fail(what + run.step.args[0]);
}

using PointAction = bool (*)(AdmDialog*, int32_t, std::optional<QPoint>);

// A pointer step on item ID, at an optional point in it.
void pointStep(StepRun& run, PointAction act) {
    const int id = run.number(0);
    const std::optional<QPoint> at = optionalPoint(run, 1);
    // Every number is read before acting, so a bad ID or coordinate leaves the item untouched.
    if (!run.badNumber()) failUnlessItem(run, act(run.dialog, id, at));
}

void runClick(StepRun& run) {
    pointStep(run,
              [](AdmDialog* d, int32_t id, std::optional<QPoint> at) { return click(d, id, at); });
}
void runPress(StepRun& run) { pointStep(run, pressItem); }
void runRelease(StepRun& run) { pointStep(run, releaseItem); }

void runDrag(StepRun& run) {
    const int id = run.number(0);
    const QPoint from(run.number(1), run.number(2)), to(run.number(3), run.number(4));
    // N defaults to 4 and is raised to at least 1 in the call, so 0 or a negative count still
    // moves once.
    const int n = run.step.args.size() > 5 ? run.number(5) : 4;
    if (!run.badNumber()) failUnlessItem(run, drag(run.dialog, id, from, to, std::max(1, n)));
}

void runType(StepRun& run) {
    const int id = run.number(0);
    if (!run.badNumber()) failUnlessItem(run, typeText(run.dialog, id, run.step.args[1]));
}

void runKey(StepRun& run) {
    const std::optional<NamedKey> key = keyNamed(run.step.args[0]);
    // Without an ID this is 0, which the verb's help describes as the focused control. The
    // unknown-key failure below comes first, so the script adds no "bad number" after it.
    const int id = run.step.args.size() > 1 ? run.number(1) : 0;
    if (!key) return run.fail("unknown key " + run.step.args[0]);
    if (!run.badNumber() && !pressKey(run.dialog, key->key, id, key->modifiers, key->text))
        run.fail("no item " + run.step.args[1]);
}

void runChoose(StepRun& run) {
    const int id = run.number(0), index = run.number(1);
    if (!run.badNumber())
        failUnlessItem(run, chooseEntry(run.dialog, id, index), "no pop-up list ");
}

// The result of commitFocused is not checked; this step never fails.
void runCommit(StepRun& run) { commitFocused(run.dialog); }

void runExpect(StepRun& run) {
    const int id = run.number(0);
    const ItemState s = readItem(run.dialog, id);
    const QString& field = run.step.args[1];
    // VALUE words are joined with single spaces because the verb reads words: "expect 3 text a  b"
    // compares with "a b".
    QString wanted = run.step.args.mid(2).join(' ');
    if (field == "text" && wanted == "\"\"") wanted.clear(); // "" stands for an empty text
    // A bad ID or missing item is reported before the field is examined, so an unknown field on a
    // missing item reads "no item".
    if (run.badNumber() || !s.exists) return run.fail("no item " + run.step.args[0]);
    QString actual;
    bool same = false;
    if (field == "text") {
        actual = s.text;
        same = actual == wanted;
    } else if (field == "value") {
        actual = QString::number(s.value);
        bool good = false;
        const double w = wanted.toDouble(&good);
        // With a tolerance of 1e-4, "0.5" matches a value of 0.50004. A VALUE that is not a number
        // never matches.
        same = good && std::fabs(w - s.value) < 1e-4;
    } else if (field == "visible" || field == "enabled" || field == "focused") {
        const bool flag = field == "visible"   ? s.visible
                          : field == "enabled" ? s.enabled
                                               : s.focused;
        // Flags are compared as the text "1" or "0", so "true" or "01" never match.
        actual = flag ? "1" : "0";
        same = actual == wanted;
    } else {
        return run.fail("unknown field " + field);
    }
    if (!same)
        run.fail(
            QString("item %1 %2 is \"%3\", expected \"%4\"").arg(id).arg(field, actual, wanted));
}

void runPrint(StepRun& run) {
    const int id = run.number(0);
    const ItemState s = readItem(run.dialog, id);
    if (run.badNumber() || !s.exists) return run.fail("no item " + run.step.args[0]);
    run.script.output(
        QString("item %1 text=\"%2\" value=%3 visible=%4 enabled=%5 bounds=%6,%7,%8,%9")
            .arg(id)
            .arg(s.text)
            .arg(s.value)
            .arg(int(s.visible))
            .arg(int(s.enabled))
            .arg(s.bounds.left())
            .arg(s.bounds.top())
            .arg(s.bounds.width())
            .arg(s.bounds.height()));
}

void runScreenshot(StepRun& run) {
    if (!saveScreenshot(run.dialog, run.step.args[0])) run.fail("cannot write " + run.step.args[0]);
}

void runEnd(StepRun& run) {
    const int id = run.number(0);
    // The ID becomes the modal run's result; the script itself uses 2 for cancelled.
    if (!run.badNumber()) adm::endModalRun(run.dialog, id);
}

// runSteps reaches this only after the running dialog's name matches, so nothing is left to do.
void runWait(StepRun&) {} // the script holds it until its dialog runs

void runReach(StepRun& run) {
    const QString& how = run.step.args[0];
    if (how != "user" && how != "any") return run.fail("reach is user or any, not " + how);
    run.script.setUserReach(how == "user");
}

void runClock(StepRun& run) {
    const QString& how = run.step.args[0];
    if (how != "virtual" && how != "real")
        return run.fail("the clock is virtual or real, not " + how);
    // The choice holds from this step on until another clock step.
    useVirtualClock(how == "virtual");
}

void runAdvance(StepRun& run) {
    const int ms = run.number(0);
    if (run.badNumber()) return;
    // A negative count is refused before the cast, so the unsigned value never wraps.
    if (ms < 0) return run.fail("time only moves forward");
    advanceClock(uint32_t(ms));
}

// The document window, or a failed step.
QWidget* documentWindowFor(StepRun& run) {
    // The window steps always act on document window 0.
    QWidget* window = adm::documentWindow(0);
    if (!window) run.fail("no document window");
    return window;
}

void runPressWindow(StepRun& run) {
    const QPoint at(run.number(0), run.number(1));
    QWidget* window = documentWindowFor(run);
    if (window && !run.badNumber()) pressWindow(window, at);
}

void runReleaseWindow(StepRun& run) {
    const QPoint at(run.number(0), run.number(1));
    QWidget* window = documentWindowFor(run);
    if (window && !run.badNumber()) releaseWindow(window, at);
}

void runDragWindow(StepRun& run) {
    const QPoint from(run.number(0), run.number(1)), to(run.number(2), run.number(3));
    const int n = run.step.args.size() > 4 ? std::max(1, run.number(4)) : 4;
    QWidget* window = documentWindowFor(run);
    if (!window || run.badNumber()) return;
    pressWindow(window, from);
    // Each move goes a further i/n of the way, and QPoint division rounds. From (0,0) to (10,0)
    // with N 4, x is 3, 5, 8, 10, so the last move lands on the release point.
    for (int i = 1; i <= n; ++i) moveWindowMouse(window, from + (to - from) * i / n, true);
    releaseWindow(window, to);
}

void screenStep(StepRun& run, QEvent::Type type) {
    const QPoint at(run.number(0), run.number(1));
    if (run.badNumber()) return;
    // A point outside the host is written as output, not failed, because the press then belongs to
    // another program.
    if (!screenMouse(type, at))
        run.script.output(
            QString("line %1: no host window at %2,%3").arg(run.step.line).arg(at.x()).arg(at.y()));
}

void runPressScreen(StepRun& run) { screenStep(run, QEvent::MouseButtonPress); }
void runMoveScreen(StepRun& run) { screenStep(run, QEvent::MouseMove); }
void runReleaseScreen(StepRun& run) { screenStep(run, QEvent::MouseButtonRelease); }

void runAlert(StepRun&) { answerNextAlert(); }

void runSave(StepRun& run) {
    // "cancel" is passed on as an empty path; any other word is the path itself.
    answerNextSaveDialog(run.step.args[0] == "cancel" ? QString() : run.step.args[0]);
}

using Rest = ScriptVerb::Rest;

// clang-format off
const ScriptVerb kVerbs[] = {
    {"wait", "NAME...", "wait until the running dialog is the one created with NAME, the rest "
        "of the line (e.g. \"Brindel\", \"Libraries\", \"About Brindel\")",
        true, -1, Rest::Trimmed, runWait},
    {"click", "ID [X Y]", "press and release the mouse on item ID", true, 0, Rest::Words, runClick},
    {"drag", "ID X1 Y1 X2 Y2 [N]", "press at (X1,Y1), move in N steps (default 4) to (X2,Y2), "
        "release there", true, 0, Rest::Words, runDrag},
    {"press", "ID [X Y]", "press the mouse on item ID and hold it", true, 0, Rest::Words, runPress},
    {"release", "ID [X Y]", "release the mouse held on item ID", true, 0, Rest::Words, runRelease},
    {"clock", "virtual|real", "run the tick count and the timers on virtual time, which stands "
        "still until advanced (or on real time again)", false, -1, Rest::Words, runClock},
    {"advance", "MS", "move virtual time on by MS milliseconds, firing the timers due on the "
        "way in order", false, -1, Rest::Words, runAdvance},
    {"reach", "user|any", "user: from here on, a pointer or key step on an item a person could "
        "not reach (hidden, disabled, outside the window) is skipped and written as "
        "\"skipped: line N: item ID WHY\"; any (the default): every item is acted on",
        false, -1, Rest::Words, runReach},
    {"type", "ID TEXT...", "focus item ID and type TEXT (the rest of the line)",
        true, 0, Rest::Exact, runType},
    {"key", "NAME [ID]", "press a key at item ID (default: the focused control); NAME is "
        "one of KEYS", true, 1, Rest::Words, runKey},
    {"choose", "ID INDEX", "choose entry INDEX of pop-up list ID", true, 0, Rest::Words, runChoose},
    {"commit", "", "commit the focused field, as losing focus does",
        true, -1, Rest::Words, runCommit},
    {"expect", "ID FIELD VALUE...", "stop with an error unless the item's FIELD (text, value, "
        "visible, enabled, focused) equals VALUE (value compares as a number, "
        "visible, enabled and focused as 0/1; text \"\" is an empty text)",
        true, -1, Rest::Words, runExpect},
    {"print", "ID", "write the item's state as one line", true, -1, Rest::Words, runPrint},
    {"screenshot", "PATH", "write the running dialog as a PNG",
        true, -1, Rest::Words, runScreenshot},
    {"press-window", "X Y", "press on document window 0 at (X,Y)",
        false, -1, Rest::Words, runPressWindow},
    {"drag-window", "X1 Y1 X2 Y2 [N]", "press, drag and release on document window 0",
        false, -1, Rest::Words, runDragWindow},
    {"release-window", "X Y", "release on document window 0",
        false, -1, Rest::Words, runReleaseWindow},
    {"press-screen", "X Y", "press the mouse at screen point (X,Y): on the host window there, if "
        "any; elsewhere the press belongs to another program and the host hears nothing",
        false, -1, Rest::Words, runPressScreen},
    {"move-screen", "X Y", "move the mouse to screen point (X,Y), the button held if a press is: "
        "the window holding the mouse grab hears it wherever the point lies",
        false, -1, Rest::Words, runMoveScreen},
    {"release-screen", "X Y", "release the mouse at screen point (X,Y), delivered as a move is",
        false, -1, Rest::Words, runReleaseScreen},
    {"alert", "ok", "answer the next alert with OK", false, -1, Rest::Words, runAlert},
    {"save", "PATH|cancel", "answer the next save-file dialog", false, -1, Rest::Words, runSave},
    {"end", "ID", "end the running dialog's modal run with ID", true, -1, Rest::Words, runEnd},
};
// clang-format on

struct ArgumentCounts {
    // Counts every word outside brackets, including a trailing "WORD..." word.
    int required = 0;
    // One entry per bracketed group, holding its word count.
    std::vector<int> optionalGroups;
    bool open = false; // the last argument takes one or more words
};

// "ID X1 Y1 X2 Y2 [N]" gives 5 required and groups [1]; "ID [X Y]" gives 1 and [2]; "ID TEXT..."
// gives 2 and open; "" gives 0.
ArgumentCounts countsOf(const ScriptVerb& verb) {
    ArgumentCounts counts;
    bool inGroup = false;
    for (const QString& word : QString(verb.arguments).split(' ', Qt::SkipEmptyParts)) {
        if (word.startsWith('[')) {
            inGroup = true;
            counts.optionalGroups.push_back(0);
        }
        if (inGroup) ++counts.optionalGroups.back();
        else ++counts.required;
        if (word.endsWith(']')) inGroup = false;
        // The "..." word is already counted as required, so an open argument needs at least one
        // word.
        if (word.endsWith("...")) counts.open = true;
    }
    return counts;
}

} // namespace

const ScriptVerb* findVerb(const QString& name) {
    for (const ScriptVerb& verb : kVerbs)
        if (name == verb.name) return &verb;
    return nullptr;
}

bool acceptsArgumentCount(const ScriptVerb& verb, qsizetype count) {
    const ArgumentCounts counts = countsOf(verb);
    // An open verb accepts any count from the required one up. None of the open verbs in the table
    // has an optional group.
    if (counts.open) return count >= counts.required;
    qsizetype n = counts.required;
    if (count == n) return true;
    // Groups add up in order, so a group counts only with all the earlier ones: "ID [X Y]" accepts
    // 1 or 3 arguments, never 2.
    for (int group : counts.optionalGroups) {
        n += group;
        if (count == n) return true;
    }
    return false;
}

QString scriptHelp() {
    // The name and arguments take the first 28 columns, and the help wraps at 79.
    constexpr qsizetype kColumn = 28, kWidth = 79;
    const QString indent(kColumn, ' ');
    QString help;
    for (const ScriptVerb& verb : kVerbs) {
        QString line = "  " + QString("%1 %2").arg(verb.name, verb.arguments).trimmed();
        // A name and arguments reaching column 28 get a line of their own, and the help starts on
        // the next line at the column.
        if (line.size() >= kColumn) {
            help += line + "\n";
            line = indent;
        }
        line = line.leftJustified(kColumn);
        // "KEYS" in a verb's help is replaced by the list of key and modifier names.
        const QString text = QString(verb.help).replace("KEYS", keyNamesHelp());
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
            // A line takes at least one word past the column before it may wrap, so a word longer
            // than the width still gets placed.
            if (line.size() > kColumn && line.size() + 1 + word.size() > kWidth) {
                help += line + "\n";
                line = indent;
            }
            if (line.size() > kColumn) line += ' ';
            line += word;
        }
        help += line + "\n";
    }
    return help;
}

} // namespace brhost::automation
