/*
 * Turns the --script, --screenshot and --offscreen options into a started automation::Script. The
 * script comes either from a file or from a two-step text built for --screenshot. The run handed
 * back carries a done callback that, once PluginMain returns, prints the script's errors and
 * judges whether it finished. Option conflicts, an unreadable or oversized file, and a script that
 * does not load all come back with ok false and a message; nothing is started in those cases.
 */
#include "hostapp/app/run_automation.h"

#include "hostapp/automation/automation.h"
#include "hostapp/automation/script.h"

#include <QFile>

#include <cstdio>
#include <memory>

namespace brhost {
namespace {

// Scripts are a few dozen lines; anything this large is not one.
constexpr qint64 kMaxScriptBytes = 1 << 20;

AutomationRun refuse(const std::string& message) {
    AutomationRun run;
    run.ok = false;
    run.error = message;
    return run;
}

} // namespace

AutomationRun startAutomation(const HostOptions& options) {
    // The option conflicts are refused first, before any file is opened.
    if (options.offscreen && !options.script && !options.screenshot)
        return refuse("--offscreen needs --script FILE or --screenshot FILE: nobody could answer "
                      "the plug-in's window");
    if (options.script && options.screenshot)
        return refuse("--screenshot is for runs without a script; use the script's screenshot "
                      "step instead");
    // With neither option the default run is ok and has no done callback, so finish answers true.
    if (!options.script && !options.screenshot) return {};

    QString text;
    if (options.script) {
        const QString path = QString::fromStdString(options.script->string());
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return refuse("cannot read the script " + options.script->string() + ": " +
                          file.errorString().toStdString());
        // The size is checked before readAll, so an oversized file is never read into memory.
        if (file.size() > kMaxScriptBytes)
            return refuse("the script " + options.script->string() + " is too large");
        text = QString::fromUtf8(file.readAll());
    } else {
        // The first window as a picture, then Cancel.
        text = "screenshot " + QString::fromStdString(options.screenshot->string()) + "\nend 2\n";
    }

    auto script = std::make_shared<automation::Script>();
    QString error;
    if (!script->load(text, &error)) {
        const std::string where = options.script ? options.script->string() : "--screenshot";
        return refuse("bad script " + where + ": " + error.toStdString());
    }
    script->start();

    AutomationRun run;
    // The lambda holds a shared pointer to the script, keeping it alive until the run is finished,
    // long after this function returns.
    run.done = [script](bool callSucceeded) {
        bool ok = true;
        for (const QString& e : script->errors()) {
            std::fprintf(stderr, "brindel-host: script: %s\n", qPrintable(e));
            ok = false;
        }
        // An unfinished script counts as a failure only after a successful call, since a call that
        // failed may end before its steps are used.
        if (ok && callSucceeded && !script->finished()) {
            std::fprintf(stderr,
                         "brindel-host: script: the plug-in returned before the script ended\n");
            ok = false;
        }
        // Empties the dialog-shown slot a script may hold, so no callback from this run reaches
        // later modal runs.
        automation::onDialogShown(nullptr);
        return ok;
    };
    return run;
}

} // namespace brhost
