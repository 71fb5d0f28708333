// The window-bound Platform Suite services: screen pixels from the host's own
// windows, device contexts with display pixels, and the mouse watch during
// modal runs.
#include "adm_fixture.h"

#include "hostapp/adm/display_pixels.h"
#include "hostapp/adm/window_services.h"

#include <QPainter>
#include <QWidget>

#include <array>

namespace admtest {
namespace {

using brhost::adm::AdmDialog;
namespace automation = brhost::automation;

// A document window: a solid colour with a title strip that reports itself
// as the caption, and a count of the mouse events it received.
class DocumentWindow : public QWidget {
public:
    // The child widget covers the top 20 pixels and carries the brHitTest property set to
    // BR_HIT_CAPTION, which the watch test expects to see as the hit-test code.
    // WA_NoSystemBackground keeps the strip from painting its own background over the parent's
    // green.
    DocumentWindow() {
        setGeometry(700, 500, 120, 90);
        caption = new QWidget(this);
        caption->setGeometry(0, 0, 120, 20);
        caption->setProperty("brHitTest", int(BR_HIT_CAPTION));
        caption->setAttribute(Qt::WA_NoSystemBackground);
        show();
    }
    // Counts press, move and release events that reach this window. It stays 0 while a modal run
    // has the window disabled.
    int mouseEvents = 0;
    QWidget* caption;

protected:
    // The colour 10,200,30 is the one the screen-pixel tests read back.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(10, 200, 30)); }
    void mousePressEvent(QMouseEvent*) override { ++mouseEvents; }
    void mouseMoveEvent(QMouseEvent*) override { ++mouseEvents; }
    void mouseReleaseEvent(QMouseEvent*) override { ++mouseEvents; }
};

// One record per call of the mouse watch. rgb and read come from reading the screen at the
// reported point.
struct WatchCall {
    int32_t code, message, hitTest;
    BrPoint point;
    uint8_t rgb[3];
    bool read;
};
// Kept global because recordWatch is passed as a plain function pointer and cannot capture. SetUp
// clears it before each test.
std::vector<WatchCall> watchCalls;
// The value recordWatch returns to the host. The shown tests never change it from 1.
int32_t swallowAnswer = 1;

int32_t recordWatch(int32_t code, int32_t message, int32_t hitTest, BrPoint point) {
    WatchCall call{code, message, hitTest, point, {}, false};
    // The eyedropper: read the screen where the press is.
    call.read = brhost::adm::getScreenPixel(point.h, point.v, call.rgb);
    watchCalls.push_back(call);
    return swallowAnswer;
}

class WindowServicesTest : public AdmTest {
protected:
    // Registers the document window so that the screen-pixel reads and the mouse watch take it
    // into account.
    void SetUp() override {
        AdmTest::SetUp();
        watchCalls.clear();
        document = std::make_unique<DocumentWindow>();
        brhost::adm::setDocumentWindows({document.get()});
    }
    // Unregisters the window before destroying it, so the host's list never holds a deleted
    // widget.
    void TearDown() override {
        brhost::adm::setDocumentWindows({});
        document.reset();
        AdmTest::TearDown();
    }
    std::unique_ptr<DocumentWindow> document;
};

// Local (60,60) lies below the 20-pixel strip, in the solid green. A point far off every host
// window, or a null buffer, makes the read fail.
TEST_F(WindowServicesTest, ScreenPixelIsReadFromTheHostsWindows) {
    uint8_t rgb[3] = {};
    const QPoint inside = document->mapToGlobal(QPoint(60, 60));
    ASSERT_TRUE(brhost::adm::getScreenPixel(inside.x(), inside.y(), rgb));
    EXPECT_EQ(rgb[0], 10);
    EXPECT_EQ(rgb[1], 200);
    EXPECT_EQ(rgb[2], 30);
    EXPECT_FALSE(brhost::adm::getScreenPixel(-5000, -5000, rgb));
    EXPECT_FALSE(brhost::adm::getScreenPixel(inside.x(), inside.y(), nullptr));
}

// Only one watch can be installed at a time: the second install returns nullptr until the first is
// removed.
TEST_F(WindowServicesTest, MouseWatchHearsPressesAndDragsOnOtherWindowsDuringARun) {
    BrMouseWatchRef watch = brhost::adm::installMouseWatch(recordWatch);
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(brhost::adm::installMouseWatch(recordWatch), nullptr); // one at a time
    BrADMDialogRef d = create(kDialogSmall);
    runWith(d, [&](AdmDialog*) {
        automation::pressWindow(document.get(), QPoint(50, 50));
        automation::moveWindowMouse(document.get(), QPoint(60, 55), true);
        automation::releaseWindow(document.get(), QPoint(60, 55));
        automation::pressWindow(document.get(), QPoint(10, 5)); // on the title strip
        automation::releaseWindow(document.get(), QPoint(10, 5));
        dialogs->endModal(d, kOk, false);
    });
    // Five calls: press, drag and release in the client area, then press and release on the strip.
    // All are reported as non-client messages; the hit-test code tells the client area from the
    // caption.
    ASSERT_EQ(watchCalls.size(), 5u);
    const std::array<int32_t, 5> messages = {BR_MSG_NC_LBUTTON_DOWN, BR_MSG_NC_MOUSE_MOVE,
                                             BR_MSG_NC_LBUTTON_UP, BR_MSG_NC_LBUTTON_DOWN,
                                             BR_MSG_NC_LBUTTON_UP};
    for (size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(watchCalls[i].code, BR_WATCH_ACTION);
        EXPECT_EQ(watchCalls[i].message, messages[i]);
    }
    EXPECT_EQ(watchCalls[0].hitTest, BR_HIT_CLIENT);
    EXPECT_EQ(watchCalls[3].hitTest, BR_HIT_CAPTION);
    // The watch receives global screen coordinates, not window-local ones.
    const QPoint global = document->mapToGlobal(QPoint(60, 55));
    EXPECT_EQ(watchCalls[1].point.h, global.x());
    EXPECT_EQ(watchCalls[1].point.v, global.y());
    ASSERT_TRUE(watchCalls[0].read);
    // The eyedropper read at the first press sees the window's green channel, 200.
    EXPECT_EQ(watchCalls[0].rgb[1], 200);
    // The document window is disabled while the run lasts.
    EXPECT_EQ(document->mouseEvents, 0);

    // Outside a run the window has its mouse again and the watch is quiet.
    automation::pressWindow(document.get(), QPoint(50, 50));
    // After the run, the press reaches the window itself (count 1) and adds no watch call.
    EXPECT_EQ(watchCalls.size(), 5u);
    EXPECT_EQ(document->mouseEvents, 1);
    // Removing the watch frees the slot, so the next install succeeds.
    brhost::adm::removeMouseWatch(watch);
    watch = brhost::adm::installMouseWatch(recordWatch);
    EXPECT_NE(watch, nullptr);
    brhost::adm::removeMouseWatch(watch);
}

// A click on the dialog's own user item goes to its track proc, which records 2 actions. The watch
// is never called.
TEST_F(WindowServicesTest, EventsInTheRunningDialogNeverReachTheWatch) {
    BrMouseWatchRef watch = brhost::adm::installMouseWatch(recordWatch);
    BrADMDialogRef d = create(kDialogSmall);
    items->setTrackProc(item(d, 10), recordTrack);
    runWith(d, [&](AdmDialog* w) {
        automation::click(w, 10);
        dialogs->endModal(d, kOk, false);
    });
    brhost::adm::removeMouseWatch(watch);
    EXPECT_TRUE(watchCalls.empty());
    EXPECT_EQ(recorder().actions().size(), 2u);
}

// Draws a 2 x 2 map into the small dialog's user item at row 3, column 3.
std::vector<uint8_t> planes;
// Each case sets mapMode and planes before the dialog paints. displayResult is reset to -1 so that
// a draw which never reaches displayPixels shows up as a mismatch.
int32_t mapMode = BR_IMAGE_MODE_RGB;
BrErr displayResult = -1;

// Clears the item, then takes a device context, which exists only while painting; without one it
// returns early. The map is planar, and a byte's offset is plane*4 + row*2 + col. For example,
// blue of the bottom-right pixel is 2*4 + 1*2 + 1 = 11. The map is drawn at 3,3, so it covers item
// pixels (3,3) to (4,4). The context is released afterwards.
void drawMap(BrADMItemRef item, BrADMDrawerRef drawer) {
    brhost::adm::drawerSuite()->clear(drawer);
    BrWindowRef window = brhost::adm::itemSuite()->getWindow(item);
    BrDeviceContext dc = brhost::adm::getWindowContext(window);
    if (!dc) return;
    BrPixelMap map{};
    map.version = 1;
    map.bounds = BrRect{0, 0, 2, 2};
    map.imageMode = mapMode;
    map.rowBytes = 2;
    map.colBytes = 1;
    map.planeBytes = 4;
    map.baseAddr = planes.data();
    displayResult = brhost::adm::displayPixels(&map, &map.bounds, 3, 3, dc);
    brhost::adm::releaseWindowContext(window, dc);
}

// In the Lab case, a and b are all 128, so L 0 at the top left gives black and L 255 at the bottom
// right gives white. Mode 7 is refused with BR_ERR_BAD_PARAMETER.
TEST_F(WindowServicesTest, DisplayPixelsDrawsRgbAndLabMapsIntoTheItem) {
    struct Case {
        const char* name;
        int32_t mode;
        std::vector<uint8_t> planes;
        QColor topLeft, bottomRight;
        BrErr result;
    };
    // Planes: R G B (or L a b), each 2 x 2, rows top to bottom.
    const std::array cases = {
        Case{"rgb",
             BR_IMAGE_MODE_RGB,
             {255, 0, 0, 0, /*G*/ 0, 0, 0, 0, /*B*/ 0, 0, 0, 255},
             QColor(255, 0, 0),
             QColor(0, 0, 255),
             BR_NO_ERR},
        Case{"lab",
             BR_IMAGE_MODE_LAB,
             {0, 0, 0, 255, /*a*/ 128, 128, 128, 128, /*b*/ 128, 128, 128, 128},
             QColor(0, 0, 0),
             QColor(255, 255, 255),
             BR_NO_ERR},
        Case{"bad mode",
             7,
             {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
             QColor(),
             QColor(),
             BR_ERR_BAD_PARAMETER},
    };
    // Each case creates a fresh dialog and installs the draw proc again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        planes = c.planes;
        mapMode = c.mode;
        displayResult = -1;
        BrADMDialogRef d = create(kDialogSmall);
        items->setDrawProc(item(d, 10), drawMap);
        runWith(d, [&](AdmDialog*) {
            // Grabbing the item paints it, which runs drawMap. That is why displayResult is
            // checked only after the grab.
            const QImage image = grabItem(d, 10);
            EXPECT_EQ(displayResult, c.result);
            if (c.result == BR_NO_ERR) {
                EXPECT_EQ(QColor(image.pixel(3, 3)), c.topLeft);
                // The bottom-right pixel may be off by 2 per channel, while the top-left pixel
                // must match exactly.
                const QColor br(image.pixel(4, 4));
                EXPECT_NEAR(br.red(), c.bottomRight.red(), 2);
                EXPECT_NEAR(br.green(), c.bottomRight.green(), 2);
                EXPECT_NEAR(br.blue(), c.bottomRight.blue(), 2);
                // Pixel (2,2), just outside the drawn square, keeps the dialog background. This
                // shows the map starts at 3,3.
                EXPECT_EQ(QColor(image.pixel(2, 2)), widget(d)->background());
            } else {
                // A refused mode leaves only the clear, so even (3,3) shows the background.
                EXPECT_EQ(QColor(image.pixel(3, 3)), widget(d)->background());
            }
            dialogs->endModal(d, kOk, false);
        });
    }
}

// Outside a paint, and for a null window, there is no device context. displayPixels with a null
// context returns BR_ERR_BAD_PARAMETER.
TEST_F(WindowServicesTest, NoDeviceContextOutsideAPaint) {
    BrADMDialogRef d = create(kDialogSmall);
    BrWindowRef window = items->getWindow(item(d, 10));
    EXPECT_EQ(brhost::adm::getWindowContext(window), nullptr);
    EXPECT_EQ(brhost::adm::getWindowContext(nullptr), nullptr);
    BrPixelMap map{};
    EXPECT_EQ(brhost::adm::displayPixels(&map, &map.bounds, 0, 0, nullptr), BR_ERR_BAD_PARAMETER);
}

} // namespace
} // namespace admtest
