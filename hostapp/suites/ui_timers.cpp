#include "hostapp/suites/ui_timers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <map>

namespace brhost {
namespace {

std::map<BrTimerId, QPointer<QTimer>>& timers() {
    static std::map<BrTimerId, QPointer<QTimer>> table;
    return table;
}

BrTimerId nextId = 1;

} // namespace

BrTimerId startUiTimer(int32_t firstDelayMs, int32_t periodMs, BrTimerProc proc, void* data) {
    if (!QCoreApplication::instance() || !proc || firstDelayMs < 0 || periodMs <= 0) return 0;
    // Owned by the application, so timers still running at exit are freed.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(firstDelayMs);
    const BrTimerId id = nextId++;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, periodMs, proc, data] {
        if (timer->interval() != periodMs) timer->setInterval(periodMs);
        proc(data);
    });
    timers()[id] = timer;
    timer->start();
    return id;
}

void stopUiTimer(BrTimerId id) {
    auto it = timers().find(id);
    if (it == timers().end()) return;
    if (QTimer* timer = it->second) {
        timer->stop();
        // The tick that asks may still be running inside the timer.
        timer->deleteLater();
    }
    timers().erase(it);
}

int runningUiTimers() { return int(timers().size()); }

} // namespace brhost
