/*
 * Binds Platform Suite calls to the host's windows. getScreenPixel ranks the visible host windows
 * topmost first, renders one pixel from the first that contains the point, and falls back to the
 * desktop. A window device context is a heap object pairing an item with its current painter; it
 * is registered live until it is released. Document windows are held through QPointer, so a closed
 * one reads as null instead of dangling. The mouse-watch and modal-end calls forward to
 * mouse_watch and modal_runs.
 */
#include "hostapp/adm/window_services.h"

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/desktop_pixels.h"
#include "hostapp/adm/device_context.h"
#include "hostapp/adm/handles.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/modal_runs.h"
#include "hostapp/adm/mouse_watch.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace brhost::adm {
namespace {

// A function-local static, built on first use and shared by every call below.
std::vector<QPointer<QWidget>>& documentWindows() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

// Host windows in the order they lie on the screen, topmost first.
std::vector<QWidget*> windowsTopmostFirst() {
    std::vector<QWidget*> order;
    // Skips null (a deleted document window reads as null through its QPointer), hidden and
    // already-listed windows, so each window keeps the first rank it reaches.
    auto add = [&](QWidget* w) {
        if (w && w->isVisible() && std::find(order.begin(), order.end(), w) == order.end())
            order.push_back(w);
    };
    if (QWidget* popup = QApplication::activePopupWidget()) add(popup);
    if (QWidget* modal = QApplication::activeModalWidget()) add(modal);
    add(innermostModalDialog());
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (dynamic_cast<AdmDialog*>(w)) add(w);
    for (const auto& w : documentWindows()) add(w.data());
    for (QWidget* w : tops) add(w);
    return order;
}

bool readWindowPixel(QWidget* window, QPoint global, uint8_t rgb[3]) {
    const QPoint local = window->mapFromGlobal(global);
    if (!window->rect().contains(local)) return false;
    // Grabs only a 1×1 rectangle at the local point. A point outside the window or a failed grab
    // answers false, so the caller tries the next window.
    const QImage pixel = window->grab(QRect(local, QSize(1, 1))).toImage();
    if (pixel.isNull()) return false;
    const QRgb c = pixel.pixel(0, 0);
    rgb[0] = uint8_t(qRed(c));
    rgb[1] = uint8_t(qGreen(c));
    rgb[2] = uint8_t(qBlue(c));
    return true;
}

} // namespace

BrBool getScreenPixel(int32_t x, int32_t y, uint8_t rgb[3]) {
    if (!qApp || !rgb) return false;
    const QPoint global(x, y);
    for (QWidget* w : windowsTopmostFirst())
        if (readWindowPixel(w, global, rgb)) return true;
    // No host window covered the point.
    return readDesktopPixel(global, rgb);
}

DeviceContext* toDeviceContext(BrDeviceContext context) {
    return fromHandle<DeviceContext>(context);
}

BrDeviceContext getWindowContext(BrWindowRef window) {
    ItemWidget* item = fromHandle<ItemWidget>(window);
    // The context borrows the item's active painter; it is registered live here and unregistered
    // just before it is deleted on release.
    if (!item || !item->activePainter()) return nullptr;
    auto* context = new DeviceContext{item, item->activePainter()};
    registerLive(context);
    return reinterpret_cast<BrDeviceContext>(context);
}

// The window argument is not used, and an unknown context handle is ignored.
void releaseWindowContext(BrWindowRef, BrDeviceContext context) {
    DeviceContext* dc = toDeviceContext(context);
    if (!dc) return;
    unregisterLive(dc);
    delete dc;
}

BrMouseWatchRef installMouseWatch(BrMouseWatchProc proc) { return installWatch(proc); }

void removeMouseWatch(BrMouseWatchRef watch) { removeWatch(watch); }

void setDocumentWindows(std::vector<QWidget*> windows) {
    auto& list = documentWindows();
    list.clear();
    // Replaces the whole list. Each widget is held through a QPointer, so one deleted later reads
    // as null here and is skipped by getScreenPixel.
    for (QWidget* w : windows) list.emplace_back(w);
}

QWidget* documentWindow(size_t index) {
    auto& list = documentWindows();
    // An index past the end, or a window that has since been deleted, gives null.
    return index < list.size() ? list[index].data() : nullptr;
}

int32_t lastModalEndItem() { return lastOutermostEndItem(); }

void forgetLastModalEndItem() { forgetLastOutermostEndItem(); }

} // namespace brhost::adm
