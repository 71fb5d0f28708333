#include "hostapp/suites/ui_timers.h"

#include "hostapp/suites/host_clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <map>

namespace brhost {
namespace {

struct VirtualTimer {
    uint64_t due = 0;
    int32_t period = 0;
    BrTimerProc proc = nullptr;
    void* data = nullptr;
};

std::map<BrTimerId, QPointer<QTimer>>& realTimers() {
    static std::map<BrTimerId, QPointer<QTimer>> table;
    return table;
}

// Ordered by id, so timers due at the same moment fire in the order they started.
std::map<BrTimerId, VirtualTimer>& virtualTimers() {
    static std::map<BrTimerId, VirtualTimer> table;
    return table;
}

BrTimerId nextId = 1;

BrTimerId startRealTimer(int32_t firstDelayMs, int32_t periodMs, BrTimerProc proc, void* data) {
    if (!QCoreApplication::instance()) return 0;
    // Owned by the application, so timers still running at exit are freed.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(firstDelayMs);
    const BrTimerId id = nextId++;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, periodMs, proc, data] {
        if (timer->interval() != periodMs) timer->setInterval(periodMs);
        proc(data);
    });
    realTimers()[id] = timer;
    timer->start();
    return id;
}

} // namespace

BrTimerId startUiTimer(int32_t firstDelayMs, int32_t periodMs, BrTimerProc proc, void* data) {
    if (!proc || firstDelayMs < 0 || periodMs <= 0) return 0;
    if (!virtualClockInUse()) return startRealTimer(firstDelayMs, periodMs, proc, data);
    const BrTimerId id = nextId++;
    virtualTimers()[id] =
        VirtualTimer{virtualClockReading() + uint64_t(firstDelayMs), periodMs, proc, data};
    return id;
}

void stopUiTimer(BrTimerId id) {
    virtualTimers().erase(id);
    auto it = realTimers().find(id);
    if (it == realTimers().end()) return;
    if (QTimer* timer = it->second) {
        timer->stop();
        // The tick that asks may still be running inside the timer.
        timer->deleteLater();
    }
    realTimers().erase(it);
}

int runningUiTimers() { return int(realTimers().size() + virtualTimers().size()); }

void fireVirtualTimersUntil(uint64_t until, void (*setNow)(uint64_t)) {
    for (;;) {
        auto& table = virtualTimers();
        auto next = table.end();
        for (auto it = table.begin(); it != table.end(); ++it) {
            if (it->second.due <= until &&
                (next == table.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == table.end()) return;
        const VirtualTimer tick = next->second;
        next->second.due += uint64_t(tick.period);
        setNow(tick.due);
        // The tick may stop this timer or start others; the table is looked
        // at afresh for the next one.
        tick.proc(tick.data);
    }
}

void dropVirtualTimers() { virtualTimers().clear(); }

} // namespace brhost
