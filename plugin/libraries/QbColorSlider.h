// The page slider (item 1003) beside the colour list: one band per page in
// the colour of the page's key entry, a marker at the current page, and an
// arrow button at each end. Clicking or dragging on the bands shows that
// page; a button steps a page at the press and, while held, again after
// 500 ms and then every 80 ms. Changing the page never changes the
// selection or the current colour.
#pragma once

#include "brindel/platform_suite.h"
#include "ui/Custom_Draw_Control.h"

#include <vector>

class QbColorbook;

class QbColorSlider : public Custom_Draw_Control {
public:
    QbColorSlider(Dialog_Runner* window, int32_t itemId);
    // Stops any repeat.
    ~QbColorSlider() override;

    bool Track(BrADMTrackerRef tracker) override;
    void Draw(BrADMDrawerRef drawer) override;

    // Shows page p when it is a page (not -1) other than the current one.
    void SetPage(int32_t p);
    // One page down (or up), stopping at the first and last page.
    void StepPage(bool down);

    enum Zone : int32_t { kNoZone = 0, kUpButton = 1, kDownButton = 2, kBands = 3 };
    // The zone of an item-local point in a slider w by h pixels.
    static Zone ZoneAt(int32_t x, int32_t y, int32_t w, int32_t h);
    // The page of the bands at y, for a book of pageCount pages (> 0).
    static int32_t PageAt(int32_t y, int32_t h, int32_t pageCount);

    bool Repeating() const { return fTimer != 0; }

    static constexpr int32_t kFirstRepeatMs = 500;
    static constexpr int32_t kRepeatMs = 80;

private:
    QbColorbook* Book() const;
    void StartRepeat(bool down);
    void StopRepeat();
    void DrawButton(BrADMDrawerRef drawer, const BrRect& rect, bool up);
    void DrawMarker(BrADMDrawerRef drawer, const QbColorbook& book, int32_t w, int32_t h);
    void DrawBands(BrADMDrawerRef drawer, QbColorbook& book, int32_t w, int32_t h);
    static void RepeatTick(void* data);

    // The bands' colours for display, converted once per book: every page
    // step repaints all bands.
    const std::vector<BrRGBColor>& BandColours(QbColorbook& book);

    Zone fPressed = kNoZone;
    BrTimerId fTimer = 0;
    bool fRepeatDown = false;
    std::vector<BrRGBColor> fBandColours; // one per page
    // Whether the page holds its key entry (a band without one stays empty).
    std::vector<bool> fBandHasColour;
    const QbColorbook* fBandBook = nullptr;
};
