// The colour list and the page slider: their geometry as drawn and as hit,
// paging by the bands and the buttons, and the buttons' repeat on the clock.
#include "libraries_window_fixture.h"

#include "libraries/QbColorList.h"
#include "libraries/QbColorSlider.h"
#include "resources/LibrariesItems.h"

#include <array>

namespace {

using fixtures::CodedBook;
using namespace LibrariesItem;

bool SameRect(const BrRect& a, const BrRect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// Keeps the drawing order, so index i is the i-th such call.
std::vector<BrRect> RectsOf(const std::vector<fake::DrawOp>& ops, const std::string& what) {
    std::vector<BrRect> rects;
    for (const fake::DrawOp& op : ops)
        if (op.op == what) rects.push_back(op.rect);
    return rects;
}

// The first book, 80 entries on pages of 8, gives the ten pages the band and repeat tests count;
// the second has no entries at all. Each test starts with the window open on the first book.
class ListAndSlider : public LibrariesWindowTest {
protected:
    void SetUp() override {
        LibrariesWindowTest::SetUp();
        install.Write("a.acb", CodedBook("Ten Pages", 80, 8));
        install.Write("b.acb", CodedBook("No Pages", 0, 8));
        Open();
    }
    // Runs the steps inside the window's modal run.
    void During(std::function<void(fake::Dialog&)> steps) {
        // OK is pressed after the steps so that every run ends even when the steps do not end it.
        RunWith([&](fake::Dialog& d) {
            steps(d);
            fake::Notify(*d.Find(kOk));
        });
    }
    int32_t SliderHeight() {
        return ItemOf(kPageSlider).bounds.bottom - ItemOf(kPageSlider).bounds.top;
    }
    int32_t SliderWidth() {
        return ItemOf(kPageSlider).bounds.right - ItemOf(kPageSlider).bounds.left;
    }
};

TEST(ListGeometry, RowsAndHitsFollowTheListHeight) {
    // 260 pixels over 8 rows is 32.5, taken down to 32.
    EXPECT_EQ(QbColorList::RowHeight(260, 8), 32);
    struct Hit {
        int32_t y, h, n, row;
    };
    // Each case is y, list height, entries on the page and expected row. 259 / 32 is 8, held to
    // the last row, 7; with height 3 and 10 entries the rows are one pixel, and y 5 answers row 3,
    // as if y were first held to the height.
    const std::array<Hit, 8> hits{{
        {40, 260, 8, 1},
        {0, 260, 8, 0},
        {-20, 260, 8, 0},
        {259, 260, 8, 7},
        {400, 260, 8, 7},  // below the item: the last row
        {100, 260, 0, -1}, // a page without entries
        {2, 3, 10, 2},     // more entries than pixel rows: rows of one pixel
        {5, 3, 10, 3},
    }};
    for (const Hit& hit : hits) {
        SCOPED_TRACE(testing::Message() << "y " << hit.y << " h " << hit.h << " n " << hit.n);
        EXPECT_EQ(QbColorList::RowAt(hit.y, hit.h, hit.n), hit.row);
    }
}

TEST(SliderGeometry, ZonesAndBandPages) {
    struct Zone {
        int32_t x, y;
        QbColorSlider::Zone zone;
    };
    // In a slider 36 wide and 260 high the up button covers y 0 to 12 and the down button 248 to
    // 260, with the bands between; x of -1 or 37, or y 261, hits nothing.
    const std::array<Zone, 9> zones{{
        {10, 0, QbColorSlider::kUpButton},
        {10, 12, QbColorSlider::kUpButton},
        {10, 13, QbColorSlider::kBands},
        {10, 247, QbColorSlider::kBands},
        {10, 248, QbColorSlider::kDownButton},
        {10, 260, QbColorSlider::kDownButton},
        {10, 261, QbColorSlider::kNoZone},
        {-1, 100, QbColorSlider::kNoZone},
        {37, 100, QbColorSlider::kNoZone},
    }};
    for (const Zone& z : zones) {
        SCOPED_TRACE(testing::Message() << z.x << "," << z.y);
        EXPECT_EQ(QbColorSlider::ZoneAt(z.x, z.y, 36, 260), z.zone);
    }
    // y 13, the first band pixel, is page 0 of 10; y 247 and 260 are held to the last page, 9.
    EXPECT_EQ(QbColorSlider::PageAt(13, 260, 10), 0);
    EXPECT_EQ(QbColorSlider::PageAt(72, 260, 10), 2);
    EXPECT_EQ(QbColorSlider::PageAt(247, 260, 10), 9);
    EXPECT_EQ(QbColorSlider::PageAt(260, 260, 10), 9);
}

TEST_F(ListAndSlider, AListOfEightRowsDrawsAndHitsRowsOf32) {
    During([&](fake::Dialog&) {
        // Slot 1 is selected so that row 1 carries the frame checked below.
        window->List()->SelectEntry(MakeBookIndex(0, 1));
        const std::vector<fake::DrawOp> ops = DrawingOf(kColorList);
        const std::vector<BrRect> swatches = RectsOf(ops, "fillRect");
        ASSERT_EQ(swatches.size(), 8u);
        const int32_t w = ItemOf(kColorList).bounds.right - ItemOf(kColorList).bounds.left;
        for (int32_t k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            // Row k is 32 high; its swatch starts 4 below the row top, is 16 high and is inset 4
            // from both sides.
            EXPECT_TRUE(SameRect(swatches[k], BrRect{4 + 32 * k, 4, 4 + 32 * k + 16, w - 4}));
        }
        // The selected row's 4-pixel frame, outermost first, around swatch and name.
        const std::vector<BrRect> frames = RectsOf(ops, "drawRect");
        ASSERT_GE(frames.size(), 4u);
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_TRUE(SameRect(frames[i], BrRect{32 + i, i, 68 - i, w - i})) << i;
        // ... drawn after every row, whose clears would otherwise cut its
        // bottom edge off.
        std::size_t lastClear = 0, firstRing = ops.size();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].op == "clearRect") lastClear = i;
            if (ops[i].op == "drawRect" && firstRing == ops.size()) firstRing = i;
        }
        // Every clear comes before the first frame ring.
        EXPECT_LT(lastClear, firstRing);
        // Names start at the left edge (cut at their end when too long).
        std::vector<std::string> names;
        for (const fake::DrawOp& op : ops)
            if (op.op == "drawTextLeftInRect") names.push_back(op.text);
        EXPECT_EQ(names.front(), "Colour 0");
        EXPECT_EQ(names.back(), "Colour 7");

        // y 40 is row 1 (40 / 32) and y 100 is row 3; a drag selects as it moves and the release
        // keeps the last row.
        Press(kColorList, 20, 40);
        EXPECT_EQ(Selection(), MakeBookIndex(0, 1));
        Press(kColorList, 20, 100, BR_ADM_ACTION_MOUSE_DRAGGED);
        EXPECT_EQ(Selection(), MakeBookIndex(0, 3));
        Press(kColorList, 20, 100, BR_ADM_ACTION_BUTTON_RELEASED);
        EXPECT_EQ(Selection(), MakeBookIndex(0, 3));
    });
}

TEST_F(ListAndSlider, BandsShowOnePagePerBandAndTheMarker) {
    During([&](fake::Dialog&) {
        // Selecting on page 2 puts the marker on that page's band.
        window->List()->SelectEntry(MakeBookIndex(2, 0));
        const int32_t w = SliderWidth(), h = SliderHeight();
        const std::vector<fake::DrawOp> ops = DrawingOf(kPageSlider);
        const std::vector<BrRect> bands = RectsOf(ops, "fillRect");
        // Ten pages give ten fill rectangles, tiling from 16 down to 16 above the bottom with no
        // gaps.
        ASSERT_EQ(bands.size(), 10u);
        EXPECT_EQ(bands.front().top, 16);
        EXPECT_EQ(bands.back().bottom, h - 16);
        for (std::size_t i = 1; i < bands.size(); ++i)
            EXPECT_EQ(bands[i].top, bands[i - 1].bottom) << i;
        // Page 2 of 10 in a slider 260 high: bands of 23 pixels, marker at 69.
        const std::vector<BrRect> right = RectsOf(ops, "drawRightArrow");
        const std::vector<BrRect> left = RectsOf(ops, "drawLeftArrow");
        ASSERT_EQ(right.size(), 1u);
        ASSERT_EQ(left.size(), 1u);
        // The marker is two 8-pixel arrows at one height, one at the slider's left edge and one at
        // its right edge.
        EXPECT_TRUE(SameRect(right[0], BrRect{69, 0, 77, 8}));
        EXPECT_TRUE(SameRect(left[0], BrRect{69, w - 9, 77, w - 1}));
        EXPECT_EQ(RectsOf(ops, "drawUpArrow").size(), 1u);
        EXPECT_EQ(RectsOf(ops, "drawDownArrow").size(), 1u);
    });
}

TEST_F(ListAndSlider, AClickOnTheBandsShowsAPageButKeepsTheSelection) {
    During([&](fake::Dialog&) {
        window->List()->SelectEntry(MakeBookIndex(0, 3));
        const ColorRecord before = state->color;
        const int32_t invalidations = ItemOf(kColorList).invalidations;
        // Thirteen plus a quarter of the bands: with a height of 260 that is 13 + 234 / 4 = 71,
        // which must fall on page 2.
        const int32_t quarter = 13 + (SliderHeight() - 26) / 4;
        Press(kPageSlider, 12, quarter);
        // A band click pages the list without touching the selection or the state's colour; the
        // list is invalidated and the dialog updated.
        EXPECT_EQ(Book().CurrentPage(), 2);
        EXPECT_EQ(Selection(), MakeBookIndex(0, 3));
        EXPECT_TRUE(SameColor(state->color, before, false));
        EXPECT_GT(ItemOf(kColorList).invalidations, invalidations);
        EXPECT_GT(dialog->updates, 0) << "the new page shows at once";
        // The list now shows page 2; a click there selects from it.
        Press(kColorList, 20, 40);
        EXPECT_EQ(Selection(), MakeBookIndex(2, 1));
        // Dragging over the bands follows the pointer; a drag that began
        // on a button does not.
        Press(kPageSlider, 12, SliderHeight() - 20, BR_ADM_ACTION_MOUSE_DRAGGED);
        EXPECT_EQ(Book().CurrentPage(), 9);
        // y 5 is on the up button: one step back to page 8, and the drag over the bands that
        // follows leaves it there.
        Press(kPageSlider, 12, 5);
        Press(kPageSlider, 12, quarter, BR_ADM_ACTION_MOUSE_DRAGGED);
        EXPECT_EQ(Book().CurrentPage(), 8);
        Press(kPageSlider, 12, quarter, BR_ADM_ACTION_BUTTON_RELEASED);
    });
}

TEST_F(ListAndSlider, ABookWithoutPagesDrawsNoBandsAndIgnoresClicks) {
    During([&](fake::Dialog& d) {
        // Popup entry 1 is the book with no entries.
        fake::ChooseEntry(*d.Find(kBookPopup), 1);
        ASSERT_EQ(Book().PageCount(), 0);
        const std::vector<fake::DrawOp> ops = DrawingOf(kPageSlider);
        EXPECT_TRUE(RectsOf(ops, "fillRect").empty());
        EXPECT_TRUE(RectsOf(ops, "drawRightArrow").empty());
        EXPECT_TRUE(RectsOf(DrawingOf(kColorList), "fillRect").empty());
        // y 5, 100 and the height less 5 reach the up button, the bands and the down button; none
        // of them pages or starts a repeat.
        for (int32_t y : {5, 100, SliderHeight() - 5}) {
            Press(kPageSlider, 12, y);
            Press(kPageSlider, 12, y, BR_ADM_ACTION_BUTTON_RELEASED);
        }
        Press(kColorList, 20, 40);
        // The down key is still taken with no entries, and the selection stays at no entry, -1.
        EXPECT_TRUE(fake::Key(d, 31));
        EXPECT_EQ(Book().CurrentPage(), 0);
        EXPECT_EQ(BookIndexEntry(Selection()), -1);
        EXPECT_TRUE(H().timers.empty());
    });
}

// Holding the down button for a second: one step at the press, then at 500,
// 580, 660, 740, 820, 900 and 980 ms; the release ends it.
TEST_F(ListAndSlider, HoldingAButtonRepeatsOnTheClock) {
    During([&](fake::Dialog&) {
        const int32_t down = SliderHeight() - 5;
        window->List()->SelectEntry(MakeBookIndex(0, 0));
        ASSERT_EQ(Book().CurrentPage(), 0);
        // The press steps at once, from page 0 to 1.
        Press(kPageSlider, 12, down);
        EXPECT_EQ(Book().CurrentPage(), 1);
        std::vector<int32_t> pages;
        // pages[i] is read after i + 1 ms, so a change between pages[i - 1] and pages[i] is logged
        // as a step at i + 1 ms.
        for (int ms = 1; ms <= 1000; ++ms) {
            fake::AdvanceClock(1);
            pages.push_back(Book().CurrentPage());
        }
        std::vector<int32_t> stepsAt;
        for (std::size_t i = 1; i < pages.size(); ++i)
            if (pages[i] != pages[i - 1]) stepsAt.push_back(static_cast<int32_t>(i + 1));
        EXPECT_EQ(stepsAt, (std::vector<int32_t>{500, 580, 660, 740, 820, 900, 980}));
        // One step at the press and seven on the clock give page 8.
        EXPECT_EQ(Book().CurrentPage(), 8);
        Press(kPageSlider, 12, down, BR_ADM_ACTION_BUTTON_RELEASED);
        EXPECT_FALSE(window->Slider()->Repeating());
        fake::AdvanceClock(1000);
        EXPECT_EQ(Book().CurrentPage(), 8);

        // At the last page the repeat holds there; the up button walks back.
        Press(kPageSlider, 12, down);
        fake::AdvanceClock(2000);
        EXPECT_EQ(Book().CurrentPage(), 9);
        Press(kPageSlider, 12, down, BR_ADM_ACTION_BUTTON_RELEASED);
        Press(kPageSlider, 12, 5);
        EXPECT_EQ(Book().CurrentPage(), 8);
        // Dragging off the button does not stop the repeat; only the release does.
        Press(kPageSlider, 12, 100, BR_ADM_ACTION_MOUSE_DRAGGED);
        fake::AdvanceClock(500);
        EXPECT_EQ(Book().CurrentPage(), 7);
        // A new press replaces the repeat that runs.
        Press(kPageSlider, 12, down);
        EXPECT_EQ(H().timers.size(), 1u);
        Press(kPageSlider, 12, down, BR_ADM_ACTION_BUTTON_RELEASED);
        EXPECT_TRUE(H().timers.empty());
    });
}

TEST_F(ListAndSlider, ClosingTheWindowCancelsARepeat) {
    During([&](fake::Dialog&) {
        // The press starts a repeat that outlives the run: OK ends the run but the button is never
        // released.
        Press(kPageSlider, 12, SliderHeight() - 5);
        EXPECT_TRUE(window->Slider()->Repeating());
    });
    EXPECT_EQ(H().timers.size(), 1u);
    // Deleting the window removes its timer, so advancing the clock afterwards runs nothing.
    Close();
    EXPECT_TRUE(H().timers.empty());
    fake::AdvanceClock(5000); // nothing left to tick
}

} // namespace
