// The steps of the script form, one table: each verb's name, its arguments
// as the help shows them (the argument count it accepts is read from that
// same text), whether it waits for a dialog, which argument names the item a
// person acts on, and what it runs. The checks when a script is read and
// run, and the help text, all come from it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace brhost::adm {
class AdmDialog;
}

namespace brhost::automation {

struct ScriptStep {
    int line = 0;
    QString verb;
    QStringList args;
};

// What the script offers a running step.
class ScriptContext {
public:
    virtual void fail(const ScriptStep& step, const QString& message) = 0;
    virtual void output(const QString& line) = 0;
    // "reach user": steps on items a person could not act on are skipped.
    virtual void setUserReach(bool on) = 0;

protected:
    ~ScriptContext() = default;
};

// One step being run.
class StepRun {
public:
    StepRun(const ScriptStep& step, adm::AdmDialog* dialog, ScriptContext& script)
        : step(step), dialog(dialog), script(script) {}

    // Argument i as a number; a bad one fails the step once it has run.
    int number(int i);
    void fail(const QString& message);
    bool failed() const { return failed_; }
    bool badNumber() const { return badNumber_; }

    const ScriptStep& step;
    adm::AdmDialog* const dialog;
    ScriptContext& script;

private:
    bool badNumber_ = false;
    bool failed_ = false;
};

struct ScriptVerb {
    const char* name;
    // Upper-case words are values, "[...]" an optional group given whole or
    // not at all, "WORD..." one or more words.
    const char* arguments;
    const char* help;
    bool needsDialog;
    // The argument naming the item a person acts on (-1: none); a step that
    // leaves it out acts on no item.
    int itemArgument;
    // The last argument is the rest of the line: trimmed, or exactly as
    // written after one space (text may be or end in blanks).
    enum class Rest { Words, Trimmed, Exact } rest;
    void (*run)(StepRun&);
};

const ScriptVerb* findVerb(const QString& name);
bool acceptsArgumentCount(const ScriptVerb& verb, qsizetype count);
// One line per step, for brindel-host script-help.
QString scriptHelp();

} // namespace brhost::automation
