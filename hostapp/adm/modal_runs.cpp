#include "hostapp/adm/modal_runs.h"

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/key_routing.h"
#include "hostapp/adm/window_services.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace brhost::adm {
namespace {

struct Run {
    QPointer<AdmDialog> dialog;
    const AdmDialog* key = nullptr; // stays valid for comparisons after deletion
    QEventLoop* loop = nullptr;
    int32_t result = 2;
    bool ended = false;
};

std::vector<Run*>& runs() {
    static std::vector<Run*> stack;
    return stack;
}

int32_t& lastEnd() {
    static int32_t item = 0;
    return item;
}

ModalStartedHook& startedHook() {
    static ModalStartedHook hook;
    return hook;
}

bool isActive(const Run* run) {
    for (Run* r : runs())
        if (r == run) return !r->ended;
    return false;
}

// Tells the hook from inside the run's loop once the window system shows the
// dialog (exposed), re-posting itself until then; a window that never gets
// exposed is handed over after a bounded number of turns of the loop.
void postStarted(Run* run, QPointer<AdmDialog> dialog, int turns) {
    QMetaObject::invokeMethod(
        qApp,
        [run, dialog, turns] {
            if (!dialog || !isActive(run) || !startedHook()) return;
            QWindow* window = dialog->windowHandle();
            if (window && !window->isExposed() && turns < 1000)
                return postStarted(run, dialog, turns + 1);
            const ModalStartedHook hook = startedHook(); // may be replaced while it runs
            hook(dialog);
        },
        Qt::QueuedConnection);
}

void finish(Run* run, int32_t itemId) {
    run->result = itemId;
    run->ended = true;
    if (run->loop) run->loop->quit();
}

} // namespace

// The window the running dialog stays above on a desktop: the dialog of the
// run around it, else the document window, so a click there (the eyedropper)
// never buries the dialog.
void keepAbove(AdmDialog* dialog) {
    QWidget* owner = innermostModalDialog();
    if (!owner) owner = documentWindow(0);
    if (!owner || owner == dialog || !owner->windowHandle()) return;
    dialog->winId(); // the native window must exist before it is shown
    if (QWindow* window = dialog->windowHandle()) window->setTransientParent(owner->windowHandle());
}

int32_t runModalDialog(AdmDialog* dialog) {
    if (!dialog) return 2;
    ensureInputRouter();
    keepAbove(dialog);
    QEventLoop loop;
    Run run;
    run.dialog = dialog;
    run.key = dialog;
    run.loop = &loop;
    runs().push_back(&run);
    dialog->show();
    if (QGuiApplication::platformName() != "offscreen") {
        dialog->raise();
        dialog->activateWindow();
    }
    if (startedHook()) postStarted(&run, QPointer<AdmDialog>(dialog), 0);
    if (!run.ended) loop.exec();
    run.loop = nullptr;
    std::erase(runs(), &run);
    if (run.dialog && !isModalRunning(run.dialog)) run.dialog->hide();
    if (runs().empty()) lastEnd() = run.result;
    return run.result;
}

void endModalRun(AdmDialog* dialog, int32_t itemId) {
    auto& stack = runs();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->key == dialog && !(*it)->ended) return finish(*it, itemId);
}

bool isModalRunning(const AdmDialog* dialog) {
    for (Run* r : runs())
        if (r->key == dialog && !r->ended) return true;
    return false;
}

AdmDialog* innermostModalDialog() {
    auto& stack = runs();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (!(*it)->ended && (*it)->dialog) return (*it)->dialog;
    return nullptr;
}

int modalDepth() { return int(runs().size()); }

int32_t lastOutermostEndItem() { return lastEnd(); }

void forgetLastOutermostEndItem() { lastEnd() = 0; }

void abandonModalRuns(AdmDialog* dialog) {
    for (Run* r : runs())
        if (r->key == dialog && !r->ended) finish(r, 2);
}

void setModalStartedHook(ModalStartedHook hook) { startedHook() = std::move(hook); }

} // namespace brhost::adm
