/*
 * Draws and drives the colour list, fetching the book through the window link on every use so a
 * book change shows at the next draw. Clicks map to rows through RowAt, arrow keys step across
 * pages, and typed letters and digits search codes; every route ends in SelectEntry, which sets
 * the book's selection, hands the colour to the window and redraws.
 */
#include "libraries/QbColorList.h"

#include "host/AdmSuiteTable.h"
#include "libraries/BookText.h"
#include "platform/SystemServices.h"
#include "ui/Window_Links.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr int32_t kUpArrow = 30;
constexpr int32_t kDownArrow = 31;
constexpr int32_t kMargin = 4;     // around every swatch
constexpr int32_t kTextStrip = 16; // the name under a swatch, with its margin
constexpr int32_t kListFont = BR_ADM_FONT_PALETTE;

// Takes edges in left, top, right, bottom order and fills BrRect's top, left, bottom, right
// fields.
BrRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return BrRect{top, left, bottom, right};
}

bool IsAsciiAlphanumeric(int32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

int32_t EntriesOnPage(QbColorbook& book, int32_t page) {
    // The guard lets the arrow keys step to page -1 or past the last page and find 0 entries.
    if (page < 0 || page >= book.PageCount()) return 0;
    return book.EntryCount(page);
}

QbColorList::QbColorList(Dialog_Runner* window, int32_t itemId)
    : Custom_Draw_Control(window, itemId) {}

QbColorList::~QbColorList() = default;

QbColorbook* QbColorList::Book() const {
    Libraries_Window_Link* window = LibrariesWindow();
    return window != nullptr ? window->CurrentBook() : nullptr;
}

// A list 200 high with 10 entries gives rows of 20; 5 high with 10 gives 1.
int32_t QbColorList::RowHeight(int32_t h, int32_t n) {
    // A page with more entries than pixel rows still gets rows of a pixel.
    return n <= 0 ? 0 : std::max(1, h / n);
}

// With h = 200 and n = 10, y = 195 picks row 9; y = 250 clamps to 200, gives 10 and is held to row
// 9; a negative y picks row 0.
int32_t QbColorList::RowAt(int32_t y, int32_t h, int32_t n) {
    if (n <= 0) return -1;
    y = std::clamp(y, 0, h);
    return std::min(y / RowHeight(h, n), n - 1);
}

void QbColorList::Draw(BrADMDrawerRef drawer) {
    const BrADMDrawerSuite& draw = adm::Drawer();
    BrRect local{};
    GetRect(&local, true);
    const int32_t w = local.right, h = local.bottom;
    if (QbColorbook* book = Book()) {
        DrawPage(drawer, *book, local);
    } else {
        draw.clear(drawer);
        draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
        draw.drawTextInRect(drawer, &local, kNoBooksText, kListFont);
    }
    draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
    draw.drawSunkenRect(drawer, &local);
    const BrRect inner = Rect(1, 1, w - 1, h - 1);
    draw.drawRect(drawer, &inner);
}

void QbColorList::DrawPage(BrADMDrawerRef drawer, QbColorbook& book, const BrRect& local) {
    const BrADMDrawerSuite& draw = adm::Drawer();
    const int32_t w = local.right, h = local.bottom;
    const int32_t page = book.CurrentPage();
    const int32_t n = EntriesOnPage(book, page);
    // The top margin and the bottom 5 pixels lie outside the rows' own clearing.
    const BrRect top = Rect(0, 0, w, kMargin), bottom = Rect(0, h - 5, w, h);
    draw.clearRect(drawer, &top);
    draw.clearRect(drawer, &bottom);
    if (n == 0) {
        draw.clearRect(drawer, &local);
        return;
    }
    const int32_t rowH = RowHeight(h, n);
    const Book_Index selection = book.Selection();
    std::optional<BrRect> selectedFrame;
    for (int32_t k = 0; k < n; ++k) {
        // With rowH 20, row 0 spans 4 to 24: swatch 4 to 8, name strip 8 to 20, bottom margin 20
        // to 24.
        const int32_t t = kMargin + k * rowH;
        if (t >= h) break; // rows past the bottom are not shown
        const int32_t l = 0, r = w, b = std::min(kMargin + (k + 1) * rowH, h);
        // Clears the left and right margins and the margin band above the row.
        for (const BrRect& gap :
             {Rect(l, t, l + kMargin, b), Rect(r - kMargin, t, r, b), Rect(l, t - kMargin, r, t)})
            draw.clearRect(drawer, &gap);
        const BrRect strip = Rect(l + kMargin, b - kTextStrip, r - kMargin, b - kMargin);
        draw.clearRect(drawer, &strip);
        const Book_Index index = MakeBookIndex(page, k);
        ColorRecord colour;
        if (book.GetEntryColor(index, colour))
            FillRect(drawer, Rect(l + kMargin, t, r - kMargin, b - kTextStrip), colour.AsRgb16());
        char16_t name[kBookTextUnits];
        book.GetDisplayName(index, name);
        char text[kBookTextUnits * 3 + 1];
        BookTextToUtf8(name, text, sizeof text);
        draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
        // A long name keeps its beginning, which is what tells names apart.
        draw.drawTextLeftInRect(drawer, &strip, text, kListFont);
        // The frame covers the row together with the band above it.
        if (selection == index) selectedFrame = Rect(l, t - kMargin, r, b);
    }
    // The frame goes on after every row: the next row's gap would clear its
    // bottom edge.
    if (selectedFrame) {
        draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
        // Four nested 1-pixel rectangles make a frame 4 pixels thick over the margins.
        for (int32_t i = 0; i < kMargin; ++i) {
            const BrRect& f = *selectedFrame;
            const BrRect ring = Rect(f.left + i, f.top + i, f.right - i, f.bottom - i);
            draw.drawRect(drawer, &ring);
        }
    }
}

bool QbColorList::Track(BrADMTrackerRef tracker) {
    const BrADMTrackerSuite& track = adm::Tracker();
    const int32_t action = track.getAction(tracker);
    if (action != BR_ADM_ACTION_BUTTON_PRESSED && action != BR_ADM_ACTION_MOUSE_DRAGGED)
        return true;
    QbColorbook* book = Book();
    if (book == nullptr) return true;
    BrPoint point{};
    track.getPoint(tracker, &point);
    BrRect local{};
    GetRect(&local, true);
    const int32_t page = book->CurrentPage();
    const int32_t entry = RowAt(point.v, local.bottom, EntriesOnPage(*book, page));
    if (entry >= 0) SelectEntry(MakeBookIndex(page, entry));
    return true;
}

void QbColorList::SelectEntry(Book_Index index) {
    if (BookIndexPage(index) == -1 || BookIndexEntry(index) == -1) return;
    QbColorbook* book = Book();
    // Returning on the current selection keeps a drag within one row from retaking the colour and
    // redrawing on each move.
    if (book == nullptr || index == book->Selection()) return;
    ColorRecord colour;
    if (!book->GetEntryColor(index, colour)) return;
    // The selection is set before the window takes the colour, so its refresh draws the new frame.
    book->SetSelection(index);
    if (Libraries_Window_Link* window = LibrariesWindow()) window->TakeBookColor(colour);
    Redraw();
}

bool QbColorList::HandleKey(BrADMTrackerRef tracker) {
    return HandleCharacter(adm::Tracker().getCharacter(tracker));
}

bool QbColorList::HandleCharacter(int32_t character) {
    QbColorbook* book = Book();
    if (character == kUpArrow || character == kDownArrow) {
        // Arrows are taken even without a book, so the host never acts on them here.
        if (book == nullptr) return true;
        const Book_Index selection = book->Selection();
        int32_t page = BookIndexPage(selection), entry = BookIndexEntry(selection);
        if (character == kUpArrow) {
            // Up from entry 0 goes to the last entry of the previous page; from page 0 that page
            // has 0 entries and entry -1 stops it.
            if (--entry < 0) {
                --page;
                entry = EntriesOnPage(*book, page) - 1;
            }
        } else if (++entry >= EntriesOnPage(*book, page)) {
            ++page;
            entry = 0;
        }
        // Past either end of the book SelectEntry finds no entry and does nothing.
        if (page >= 0 && entry >= 0) SelectEntry(MakeBookIndex(page, entry));
        return true;
    }
    if (!IsAsciiAlphanumeric(character)) return false;
    return TypeToSelect(static_cast<char>(character));
}

bool QbColorList::TypeToSelect(char c) {
    const uint32_t now = platform::TickCount();
    // Unsigned difference: the tick count wraps.
    std::size_t used = std::strlen(fTyped);
    // Typing 1, 8, 5 within a second of each other searches 185; after a longer pause, or with 63
    // characters held, the next key starts afresh.
    if (now - fLastTyped > kTypingPauseMs || used + 1 >= sizeof fTyped) used = 0;
    fTyped[used] = c;
    fTyped[used + 1] = '\0';
    if (QbColorbook* book = Book()) SelectEntry(book->FindByCode(fTyped));
    // The pause is measured from the last key, not the first.
    fLastTyped = now;
    return true;
}
