/*
 * Draws the libraries window's page slider and turns mouse tracking into page changes on the
 * window's current book. Track maps each point to a zone with ZoneAt, remembers the pressed zone
 * in fPressed and acts only while the pointer stays in that zone. A button steps once through
 * StepPage and starts a timer whose ticks reach RepeatTick, and the bands pick a page through
 * PageAt. Every change ends in SetPage, which stores the page on the book and asks the window to
 * show it.
 */
#include "libraries/QbColorSlider.h"

#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "libraries/QbColorbook.h"
#include "platform/WindowServices.h"
#include "ui/Window_Links.h"

#include <algorithm>

namespace {

constexpr int32_t kButton = 12; // the height of each arrow button's zone

// Takes the edges left first and stores them in BrRect's member order, which starts with top.
BrRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return BrRect{top, left, bottom, right};
}

} // namespace

QbColorSlider::QbColorSlider(Dialog_Runner* window, int32_t itemId)
    : Custom_Draw_Control(window, itemId) {}

QbColorSlider::~QbColorSlider() { StopRepeat(); }

QbColorbook* QbColorSlider::Book() const {
    Libraries_Window_Link* window = LibrariesWindow();
    return window != nullptr ? window->CurrentBook() : nullptr;
}

// For h = 100 the up button covers y 0 to 12, the bands 13 to 87 and the down button 88 to 100.
// The up button is tested first, so in a slider shorter than 26 pixels, where the button zones
// overlap, the overlap goes to the up button.
QbColorSlider::Zone QbColorSlider::ZoneAt(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (x < 0 || x > w) return kNoZone;
    if (y >= 0 && y <= kButton) return kUpButton;
    if (y >= h - kButton && y <= h) return kDownButton;
    if (y > kButton && y <= h - kButton - 1) return kBands;
    return kNoZone;
}

// Spreads the pages over the h - 26 pixels between the buttons and truncates. With h = 126 and 10
// pages, y = 13 gives page 0, y = 112 gives 9.9, truncated to 9, and y = 113 gives 10, clamped to
// 9. pageCount must be above 0, which Track checks first.
int32_t QbColorSlider::PageAt(int32_t y, int32_t h, int32_t pageCount) {
    const float scale = static_cast<float>(pageCount) / static_cast<float>(h - 2 * (kButton + 1));
    const int32_t page = static_cast<int32_t>(static_cast<float>(y - (kButton + 1)) * scale);
    return std::clamp(page, 0, pageCount - 1);
}

void QbColorSlider::SetPage(int32_t p) {
    QbColorbook* book = Book();
    if (book == nullptr || p == -1 || p == book->CurrentPage()) return;
    book->SetCurrentPage(static_cast<int16_t>(p));
    if (Libraries_Window_Link* window = LibrariesWindow()) window->ShowCurrentPage();
}

void QbColorSlider::StepPage(bool down) {
    QbColorbook* book = Book();
    if (book == nullptr) return;
    // On the first page a step up gives max(-1, 0) = 0, the current page, which SetPage ignores;
    // on the last of 5 pages a step down gives 5, held at 4. A book with no pages yields -1, also
    // ignored.
    const int32_t p = std::max(book->CurrentPage() + (down ? 1 : -1), 0);
    SetPage(p < book->PageCount() ? p : book->PageCount() - 1);
}

bool QbColorSlider::Track(BrADMTrackerRef tracker) {
    const BrADMTrackerSuite& track = adm::Tracker();
    const int32_t action = track.getAction(tracker);
    BrPoint point{};
    track.getPoint(tracker, &point);
    BrRect local{};
    GetRect(&local, true);
    const Zone zone = ZoneAt(point.h, point.v, local.right, local.bottom);
    if (action == BR_ADM_ACTION_BUTTON_PRESSED) fPressed = zone;
    // The stop comes before the zone test below, so a release anywhere ends a button's repeat.
    if (action == BR_ADM_ACTION_BUTTON_RELEASED) StopRepeat();
    // Dragging off a button, or onto the bands from elsewhere, does nothing.
    if (zone != fPressed) return true;
    QbColorbook* book = Book();
    if (book == nullptr || book->PageCount() == 0) return true;
    if ((zone == kUpButton || zone == kDownButton) && action == BR_ADM_ACTION_BUTTON_PRESSED) {
        StepPage(zone == kDownButton);
        StartRepeat(zone == kDownButton);
    } else if (zone == kBands &&
               (action == BR_ADM_ACTION_BUTTON_PRESSED || action == BR_ADM_ACTION_MOUSE_DRAGGED)) {
        SetPage(PageAt(point.v, local.bottom, book->PageCount()));
    }
    return true;
}

void QbColorSlider::StartRepeat(bool down) {
    // One repeat at a time: a new press replaces the one running.
    StopRepeat();
    fRepeatDown = down;
    fTimer = platform::StartTimer(kFirstRepeatMs, kRepeatMs, &RepeatTick, this);
}

void QbColorSlider::StopRepeat() {
    // fTimer 0 means no repeat is running. It is cleared before the timer is stopped, so a tick
    // delivered afterwards finds 0 in RepeatTick and steps nothing.
    if (fTimer == 0) return;
    const BrTimerId timer = fTimer;
    fTimer = 0;
    host::GuardedCall([timer] { platform::StopTimer(timer); });
}

void QbColorSlider::RepeatTick(void* data) {
    host::GuardedCall([data] {
        auto* slider = static_cast<QbColorSlider*>(data);
        if (slider->fTimer != 0) slider->StepPage(slider->fRepeatDown);
    });
}

void QbColorSlider::Draw(BrADMDrawerRef drawer) {
    const BrADMDrawerSuite& draw = adm::Drawer();
    BrRect local{};
    GetRect(&local, true);
    const int32_t w = local.right, h = local.bottom;
    QbColorbook* book = Book();
    if (book == nullptr) {
        draw.clear(drawer);
        return;
    }
    // Clears the 8-pixel side strips where the marker arrows sit, erasing the previous page's
    // marker before the new one is drawn.
    for (const BrRect& side : {Rect(0, 2, 8, h - 2), Rect(w - 8, 2, w, h - 2)})
        draw.clearRect(drawer, &side);
    DrawButton(drawer, Rect(0, 3, w, 16), true);
    DrawButton(drawer, Rect(0, h - 16, w, h - 3), false);
    if (book->PageCount() > 0) DrawMarker(drawer, *book, w, h);
    draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
    const BrRect outline = Rect(9, 15, w - 9, h - 15);
    draw.drawRect(drawer, &outline);
    if (book->PageCount() > 0) DrawBands(drawer, *book, w, h);
    const BrRect frame = Rect(8, 2, w - 8, h - 2);
    draw.drawSunkenRect(drawer, &frame);
}

void QbColorSlider::DrawButton(BrADMDrawerRef drawer, const BrRect& rect, bool up) {
    const BrADMDrawerSuite& draw = adm::Drawer();
    const BrRect face = Rect(rect.left + 9, rect.top, rect.right - 9, rect.bottom);
    draw.clearRect(drawer, &face);
    draw.setColor(drawer,
                  adm::Item().isEnabled(fItem) ? BR_ADM_COLOUR_BLACK : BR_ADM_COLOUR_DISABLED);
    if (up) draw.drawUpArrow(drawer, &face);
    else draw.drawDownArrow(drawer, &face);
    draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
    draw.drawRect(drawer, &face);
    const BrRect raised = Rect(face.left + 1, face.top + 1, face.right - 1, face.bottom - 1);
    draw.drawRaisedRect(drawer, &raised);
}

void QbColorSlider::DrawMarker(BrADMDrawerRef drawer, const QbColorbook& book, int32_t w,
                               int32_t h) {
    const BrADMDrawerSuite& draw = adm::Drawer();
    const int32_t page = std::max<int32_t>(book.CurrentPage(), 0);
    // With h = 130 and 10 pages, band = 10; on page 3 the offset is 30 and y = 15 + 30 + 5 - 4 =
    // 46, so the 8-pixel arrows span 46 to 54, centred on the band's middle at 50.
    const float band = static_cast<float>(h - 30) / static_cast<float>(book.PageCount());
    const int32_t offset =
        std::min(std::max(static_cast<int32_t>(static_cast<float>(page) * band), 0), h - 31);
    const int32_t y = 15 + offset + static_cast<int32_t>(band / 2 + 0.5f) - 4;
    draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
    const BrRect right = Rect(0, y, 8, y + 8), left = Rect(w - 9, y, w - 1, y + 8);
    draw.drawRightArrow(drawer, &right);
    draw.drawLeftArrow(drawer, &left);
}

void QbColorSlider::DrawBands(BrADMDrawerRef drawer, QbColorbook& book, int32_t w, int32_t h) {
    const BrRect area = Rect(10, 16, w - 10, h - 16);
    const int32_t pages = book.PageCount();
    const float bandHeight = static_cast<float>(area.bottom - area.top) / static_cast<float>(pages);
    const std::vector<BrRGBColor>& colours = BandColours(book);
    int32_t top = area.top;
    for (int32_t i = 0; i < pages; ++i) {
        // Each bottom is computed from area.top, not added to the previous band, so truncation
        // does not accumulate: 100 pixels and 3 pages give bottoms 49, 82 and 116. A band left
        // with no rows is skipped, and top never moves back.
        const int32_t bottom = static_cast<int32_t>(static_cast<float>(area.top) +
                                                    static_cast<float>(i + 1) * bandHeight);
        if (bottom > top && fBandHasColour[static_cast<std::size_t>(i)])
            FillRect(drawer, Rect(area.left, top, area.right, bottom),
                     colours[static_cast<std::size_t>(i)]);
        top = std::max(top, bottom);
    }
}

const std::vector<BrRGBColor>& QbColorSlider::BandColours(QbColorbook& book) {
    const auto pages = static_cast<std::size_t>(book.PageCount());
    // A book read again after a failed read may have gained pages.
    if (fBandBook == &book && fBandColours.size() == pages) return fBandColours;
    fBandBook = &book;
    fBandColours.assign(pages, BrRGBColor{});
    fBandHasColour.assign(pages, false);
    for (std::size_t i = 0; i < pages; ++i) {
        ColorRecord colour;
        // Each band shows the entry at the book's page key offset on that page; a page without one
        // keeps a false flag and stays unpainted.
        if (!book.GetEntryColor(MakeBookIndex(static_cast<int32_t>(i), book.PageKeyOffset()),
                                colour))
            continue;
        fBandColours[i] = colour.AsRgb16();
        fBandHasColour[i] = true;
    }
    return fBandColours;
}
