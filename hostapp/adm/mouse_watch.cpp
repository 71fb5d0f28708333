/*
 * Holds one watch procedure in a static slot. Installing fails while a procedure is already set,
 * and the reference handed back is the slot's own address, so removal works only with that
 * reference. Delivery calls the procedure with the watch action and the point in screen
 * coordinates.
 */
#include "hostapp/adm/mouse_watch.h"

#include <QVariant>
#include <QWidget>

namespace brhost::adm {
namespace {
struct Watch {
    BrMouseWatchProc proc = nullptr;
};
Watch& current() {
    static Watch watch;
    return watch;
}
// The reference handed out is the address of the one watch slot.
BrMouseWatchRef slotRef() { return reinterpret_cast<BrMouseWatchRef>(&current()); }
} // namespace

BrMouseWatchRef installWatch(BrMouseWatchProc proc) {
    if (!proc || current().proc) return nullptr;
    current().proc = proc;
    return slotRef();
}

void removeWatch(BrMouseWatchRef watch) {
    if (watch && watch == slotRef()) current().proc = nullptr;
}

bool watchInstalled() { return current().proc != nullptr; }

bool deliverToWatch(int32_t message, int32_t hitTest, QPoint screenPoint) {
    BrMouseWatchProc proc = current().proc;
    if (!proc) return false;
    return proc(BR_WATCH_ACTION, message, hitTest, BrPoint{screenPoint.x(), screenPoint.y()}) != 0;
}

// Walks from the widget up through its parents and stops after the first window, so a property
// above that window never applies. The nearest property found wins.
int32_t hitTestOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant code = w->property("brHitTest");
        if (code.isValid()) return code.toInt();
        if (w->isWindow()) break;
    }
    return BR_HIT_CLIENT;
}

} // namespace brhost::adm
