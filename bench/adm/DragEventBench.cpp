// One drag event in a colour-field-sized user item, the host's whole share:
// the mouse event reaches the track procedure, which moves a marker,
// invalidates the item and asks the dialog to redraw now; the draw procedure
// puts a 256 x 256 Lab map on the screen through a device context and the
// display-pixels callback, then draws the marker with the drawer. The
// reference is the colour engine converting the same map alone.
#include "hostapp/adm/adm_suites.h"
#include "hostapp/adm/display_pixels.h"
#include "hostapp/adm/window_services.h"
#include "hostapp/app/loaded_plugin.h"
#include "hostapp/colour/colour_engine.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

// Side of the square Lab map in pixels, so each plane holds 256 x 256 = 65,536 bytes.
constexpr int kSide = 256;

// Only item 1037, the user item, gets a draw and a track procedure in setUp; the two buttons are
// there only so the dialog has them.
const BrDialogItemTemplate kItems[] = {
    {1, BR_ITEM_DEFAULT_BUTTON, 190, 10, 40, 14, "OK", 0, 0},
    {2, BR_ITEM_PUSH_BUTTON, 190, 30, 40, 14, "Cancel", 0, 0},
    {1037, BR_ITEM_USER, 7, 21, 175, 150, nullptr, 0, 0},
};
// The item count 3 must match the number of entries in kItems.
const BrDialogTemplate kDialog = {"Bench", "MS Sans Serif", 8, 10, 10, 240, 180, 3, kItems};

// Serves only dialog resource 100, the id setUp creates the dialog from; any other request gets
// null and leaves *size untouched.
const void* findResource(uint32_t type, int32_t id, uint32_t* size) {
    if (type != BR_RESOURCE_DIALOG || id != 100) return nullptr;
    *size = sizeof kDialog;
    return &kDialog;
}

// Three planes back to back, filled once in setUp with the low byte of i * 7 (byte 40 holds 280
// mod 256 = 24).
std::vector<uint8_t> labPlanes(kSide* kSide * 3);
// Planar layout: rowBytes 256, colBytes 1 and planeBytes 65,536 put plane p, row y, column x at p
// * 65536 + y * 256 + x, so plane 1, row 2, column 3 is byte 66,051.
BrPixelMap labMap() {
    BrPixelMap map{};
    map.version = 1;
    map.bounds = BrRect{0, 0, kSide, kSide};
    map.imageMode = BR_IMAGE_MODE_LAB;
    map.rowBytes = kSide;
    map.colBytes = 1;
    map.planeBytes = kSide * kSide;
    map.baseAddr = labPlanes.data();
    return map;
}

// Written by trackField and read by drawField.
BrPoint marker{128, 128};
// Set by setUp; trackField needs it to ask the dialog for an immediate update.
BrADMDialogRef dialog = nullptr;

// When no device context is available the map is skipped but the marker is still drawn; a context
// that was obtained is released before the drawer is used.
void drawField(BrADMItemRef item, BrADMDrawerRef drawer) {
    BrWindowRef window = brhost::adm::itemSuite()->getWindow(item);
    if (BrDeviceContext dc = brhost::adm::getWindowContext(window)) {
        const BrPixelMap map = labMap();
        brhost::adm::displayPixels(&map, &map.bounds, 3, 3, dc);
        brhost::adm::releaseWindowContext(window, dc);
    }
    const BrADMDrawerSuite* d = brhost::adm::drawerSuite();
    d->setColor(drawer, BR_ADM_COLOUR_BLACK);
    // The rect is given as top, left, bottom, right from v and h; the marker at 128,128 gives
    // 126,126 to 132,132.
    const BrRect ring{marker.v - 2, marker.h - 2, marker.v + 4, marker.h + 4};
    d->drawOval(drawer, &ring);
}

// update() runs after invalidate() so the redraw happens inside this mouse event, which keeps the
// paint within the timed move; returning true keeps tracking going.
BrBool trackField(BrADMItemRef item, BrADMTrackerRef tracker) {
    brhost::adm::trackerSuite()->getPoint(tracker, &marker);
    brhost::adm::itemSuite()->invalidate(item);
    brhost::adm::dialogSuite()->update(dialog);
    return true;
}

// argc and argv are static because QApplication keeps them for its lifetime; the plugin is static
// so the pointer passed to create stays valid across every run.
QWidget* setUp() {
    static int argc = 1;
    static char name[] = "bench_adm";
    static char* argv[] = {name, nullptr};
    // Must come before QApplication is constructed, since the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    for (size_t i = 0; i < labPlanes.size(); ++i) labPlanes[i] = uint8_t(i * 7);
    static brhost::LoadedPlugin plugin;
    plugin.findResource = findResource;
    const BrADMDialogSuite* dialogs = brhost::adm::dialogSuite();
    dialog = dialogs->create(brhost::toPluginRef(&plugin), "Bench", 100, 0, nullptr, nullptr, 0);
    BrADMItemRef field = dialogs->getItem(dialog, 1037);
    brhost::adm::itemSuite()->setDrawProc(field, drawField);
    brhost::adm::itemSuite()->setTrackProc(field, trackField);
    dialogs->show(dialog, true);
    // The item reference is used as the item's QWidget, so Qt mouse events can be sent straight to
    // it.
    auto* widget = reinterpret_cast<QWidget*>(field);
    // Wait for the window system to show the window: events, not time.
    for (int turn = 0; turn < 10000 && !widget->window()->windowHandle()->isExposed(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return widget;
}

void BM_DragEvent(benchmark::State& state) {
    // Static so the application, dialog and map are set up once for all runs.
    static QWidget* field = setUp();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20),
                      QPointF(field->mapToGlobal(QPoint(20, 20))), Qt::LeftButton, Qt::LeftButton,
                      {});
    // The press starts tracking; each timed move then carries the left button as held, and the
    // release after the loop ends the drag.
    QApplication::sendEvent(field, &press);
    int x = 3;
    for (auto _ : state) {
        // Steps x one pixel to the right and wraps from 250 back to 3, so every move lands at a
        // new point inside the item.
        x = x >= 250 ? 3 : x + 1;
        const QPointF at(x, 100);
        QMouseEvent move(QEvent::MouseMove, at, at, QPointF(field->mapToGlobal(at.toPoint())),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(field, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20), QPointF(20, 20),
                        QPointF(field->mapToGlobal(QPoint(20, 20))), Qt::LeftButton, Qt::NoButton,
                        {});
    QApplication::sendEvent(field, &release);
}
BENCHMARK(BM_DragEvent)->Unit(benchmark::kMillisecond);

// Converts the same map without any dialog, context or marker, and skips with the engine's message
// when the default profile cannot be opened.
void BM_ReferenceLabConversion(benchmark::State& state) {
    std::string error;
    auto engine = brhost::ColourEngine::open(brhost::kDefaultCmykProfile, &error);
    if (!engine) return state.SkipWithError(error.c_str());
    const BrPixelMap map = labMap();
    brhost::RgbImage image;
    for (auto _ : state) {
        engine->renderPixelMap(&map, &map.bounds, &image);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
BENCHMARK(BM_ReferenceLabConversion)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
