/*
 * Tests the palette grid item of the palette window: cell geometry, what a paint leaves on screen,
 * the scroll bar's range, and picking colours by pressing and dragging. Cells sit in rows of 52
 * with a pitch of 12 pixels and overlap their neighbours by one pixel, so neighbours share a
 * border line. Drawing is checked by replaying the host's recorded draw operations onto a Raster
 * the size of the item. Picks are seen through the window state's current colour, which tests
 * first set to an RGB marker so that a change of space shows a pick happened.
 */
#include "PaletteWindowTest.h"

#include <algorithm>
#include <array>

namespace {

using PaletteGrid = PaletteWindowTest;

// Compares all four edges one field at a time.
bool SameRect(const BrRect& a, const BrRect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// Keeps the recorded operations of one kind, in recording order.
std::vector<fake::DrawOp> OpsNamed(const std::vector<fake::DrawOp>& ops, const std::string& what) {
    std::vector<fake::DrawOp> found;
    for (const fake::DrawOp& op : ops)
        if (op.op == what) found.push_back(op);
    return found;
}

TEST(PaletteGridGeometry, CellsShareTheirBorders) {
    struct Case {
        int32_t column, row;
        BrRect rect; // top, left, bottom, right
    };
    // Column 0 row 0 spans x 1..12 and y 0..11. Column 1 starts at x 12, the last pixel of column
    // 0, and row 1 starts at y 11, the last pixel of row 0, so neighbours share one line. Column
    // 51 ends at x 624.
    const std::array<Case, 5> cases{{
        {0, 0, {0, 1, 12, 13}},
        {1, 0, {0, 12, 12, 25}},
        {0, 1, {11, 1, 24, 13}},
        {51, 0, {0, 612, 12, 625}},
        {3, 14, {167, 36, 180, 49}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
        EXPECT_TRUE(SameRect(palette_grid::CellRect(c.column, c.row), c.rect));
    }
    // 52 cells per row, rounded up: 52 entries fill one row and 53 need a second.
    EXPECT_EQ(palette_grid::RowsFor(0), 0);
    EXPECT_EQ(palette_grid::RowsFor(52), 1);
    EXPECT_EQ(palette_grid::RowsFor(53), 2);
    // 120 / 12 gives 10 rows. 400 pixels would give 33 but shows 15, and 5 pixels still shows 1.
    EXPECT_EQ(palette_grid::VisibleRows(120), 10);
    EXPECT_EQ(palette_grid::VisibleRows(400), 15);
    EXPECT_EQ(palette_grid::VisibleRows(5), 1);
}

// The item's pixels as the drawer calls leave them: fills in their colour,
// clears as the background (-1), untouched pixels -2.
class Raster {
public:
    // Every pixel starts at -2, meaning untouched.
    Raster(int32_t width, int32_t height)
        : fWidth(width), fHeight(height), fPixels(width * height, -2) {}
    // Only these three operations change pixels; others, such as drawLine, are ignored. A
    // whole-item clear uses the raster's own size as its bounds (top, left, bottom, right).
    void Apply(const std::vector<fake::DrawOp>& ops) {
        for (const fake::DrawOp& op : ops) {
            if (op.op == "fillRect") Paint(op.rect, Packed(op.colour));
            if (op.op == "clearRect") Paint(op.rect, -1);
            if (op.op == "clear") Paint(BrRect{0, 0, fHeight, fWidth}, -1);
        }
    }
    // Uses a row-major index, so x and y must lie inside the raster.
    int64_t At(int32_t x, int32_t y) const {
        return fPixels[static_cast<std::size_t>(y * fWidth + x)];
    }
    // Puts the three 16-bit channels into separate fields of a 48-bit value. Every colour is
    // therefore non-negative and never equals -1 or -2, and black packs to 0.
    static int64_t Packed(const BrRGBColor& c) {
        return int64_t{c.red} << 32 | int64_t{c.green} << 16 | c.blue;
    }

private:
    // Clips the rectangle to the raster, treating bottom and right as exclusive.
    void Paint(const BrRect& r, int64_t value) {
        for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, fHeight); ++y)
            for (int32_t x = std::max(r.left, 0); x < std::min(r.right, fWidth); ++x)
                fPixels[static_cast<std::size_t>(y * fWidth + x)] = value;
    }
    int32_t fWidth, fHeight;
    std::vector<int64_t> fPixels;
};

TEST_F(PaletteGrid, FiftyThreeEntriesLeaveOneCellInTheSecondRow) {
    const std::vector<HvcColor> list = Entries(53);
    // 53 entries: a full first row, and entry 52 alone at column 0 of the second row.
    Grid().ReplacePalette(list);
    // Drops operations recorded earlier so that only this paint is replayed.
    H().drawOps.clear();
    fake::Draw(ItemOf(PickerItem::kPaletteGrid));
    const fake::Item& grid = ItemOf(PickerItem::kPaletteGrid);
    // Raster coordinates are relative to the item's top-left corner.
    Raster pixels(grid.bounds.right - grid.bounds.left, grid.bounds.bottom - grid.bounds.top);
    pixels.Apply(H().drawOps);
    const int64_t black = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        const BrRect cell =
            palette_grid::CellRect(static_cast<int32_t>(i % 52), static_cast<int32_t>(i / 52));
        const int64_t colour = Raster::Packed(ColorRecord(list[i]).AsRgb16());
        // Framed in black on all four sides, filled inside.
        for (int32_t x = cell.left; x < cell.right; ++x) {
            ASSERT_EQ(pixels.At(x, cell.top), black) << x;
            ASSERT_EQ(pixels.At(x, cell.bottom - 1), black) << x;
        }
        for (int32_t y = cell.top; y < cell.bottom; ++y) {
            ASSERT_EQ(pixels.At(cell.left, y), black) << y;
            ASSERT_EQ(pixels.At(cell.right - 1, y), black) << y;
        }
        // Inside the one-pixel frame, every pixel has the entry's colour.
        for (int32_t y = cell.top + 1; y < cell.bottom - 1; ++y)
            for (int32_t x = cell.left + 1; x < cell.right - 1; ++x)
                ASSERT_EQ(pixels.At(x, y), colour) << x << "," << y;
    }
    // The rest of the second row is blank, and the cell after the last
    // colour keeps the left border it shares with it.
    const BrRect next = palette_grid::CellRect(1, 1);
    // Column 1 of row 1 starts at x 12. Its left column is the black right border of entry 52, and
    // from x 13 on it is background.
    for (int32_t y = next.top + 1; y < next.bottom - 1; ++y) {
        EXPECT_EQ(pixels.At(next.left, y), black) << y;
        EXPECT_EQ(pixels.At(next.left + 1, y), -1) << y;
        EXPECT_EQ(pixels.At(400, y), -1) << y;
    }
    EXPECT_EQ(pixels.At(400, 30), -1) << "rows below are blank";
    // The lines along the item's top and bottom come first, in black.
    const std::vector<fake::DrawOp> lines = OpsNamed(H().drawOps, "drawLine");
    // Exactly two lines are drawn; the second lies at y equal to the item's height.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].interfaceColour, BR_ADM_COLOUR_BLACK);
    EXPECT_EQ(lines[1].rect.top, grid.bounds.bottom - grid.bounds.top);
}

TEST_F(PaletteGrid, ScrollBarReachesTheRowsThatDoNotFit) {
    fake::Item& grid = ItemOf(PickerItem::kPaletteGrid);
    fake::Item& bar = ItemOf(PickerItem::kPaletteScrollBar);
    // The number of whole 12-pixel rows the dialog's grid shows.
    const int32_t shownHere = (grid.bounds.bottom - grid.bounds.top) / 12;
    struct Case {
        const char* name;
        int32_t height; // 0: the item as the dialog has it
        std::size_t length;
        bool enabled;
        int32_t maximum;
        int32_t largeStep;
    };
    // Height 181 shows 181 / 12 = 15 rows, so 780 = 15 * 52 entries fit exactly and the bar is
    // off. 781 entries add a 16th row, scrollable by 1. The large step is one less than the
    // visible rows, 14 here.
    const std::array<Case, 6> cases{{
        {"fifteen rows fill a tall grid", 181, 780, false, 0, 14},
        {"a sixteenth row scrolls one", 181, 781, true, 1, 14},
        {"empty", 181, 0, false, 0, 14},
        {"the window's grid, exactly full", 0, static_cast<std::size_t>(52 * shownHere), false, 0,
         shownHere - 1},
        {"the window's grid, one more", 0, static_cast<std::size_t>(52 * shownHere + 1), true, 1,
         shownHere - 1},
        {"the window's grid, fifteen rows", 0, 780, true, 15 - shownHere, shownHere - 1},
    }};
    const BrRect original = grid.bounds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the item before each case so that a changed height does not carry over.
        grid.bounds = original;
        if (c.height != 0) grid.bounds.bottom = grid.bounds.top + c.height;
        // Starts from a nonzero position, so the check below shows that the update moves back to
        // the top.
        bar.intValue = 3;
        Grid().ReplacePalette(Entries(c.length));
        // Recomputes the bar's enabled state, range and steps from the list and the grid's height.
        window->UpdatePaletteScroll();
        EXPECT_EQ(bar.enabled, c.enabled);
        EXPECT_EQ(bar.maxInt, c.maximum);
        EXPECT_EQ(bar.minInt, 0);
        EXPECT_EQ(bar.smallIncrement, 1);
        EXPECT_EQ(bar.largeIncrement, c.largeStep);
        EXPECT_EQ(bar.intValue, 0) << "the view goes back to the top";
    }
}

TEST_F(PaletteGrid, PressAndDragPickEachNewCellOnce) {
    const std::vector<HvcColor> list = Entries(200);
    Grid().ReplacePalette(list);
    // The window state's current colour, which is where a pick lands.
    auto current = [&] { return state->color; };
    // A pick sets an HVC record. Its three components are packed and compared with the list entry.
    auto isEntry = [&](std::size_t i) {
        const ColorRecord c = current();
        return c.Space() == kHVCSpace &&
               static_cast<HvcColor>(PackColor(c.Component(0), c.Component(1), c.Component(2))) ==
                   list[i];
    };

    Press(5, 5);
    EXPECT_TRUE(isEntry(0));
    // An RGB marker: as long as it stays, nothing has been picked.
    state->color = ColorRecord(kRGBSpace, 1, 2, 3);
    // (11, 11) is still inside cell 0.
    Press(11, 11, BR_ADM_ACTION_MOUSE_DRAGGED);
    EXPECT_EQ(current().Space(), kRGBSpace) << "staying inside the cell picks it once";
    Press(5, 5);
    EXPECT_EQ(current().Space(), kRGBSpace) << "the same cell pressed again picks nothing";
    Press(12, 5, BR_ADM_ACTION_MOUSE_DRAGGED);
    EXPECT_TRUE(isEntry(1)) << "the next cell's left border belongs to it";
    // y 17 is in row 1, so this picks entry 52.
    Press(5, 17);
    EXPECT_TRUE(isEntry(52));
    Press(5, 5, BR_ADM_ACTION_BUTTON_RELEASED);
    EXPECT_TRUE(isEntry(52)) << "a release picks nothing";
    // The remembered cell is now row 1's first cell, so cell 0 can pick again.
    Press(5, 5);
    EXPECT_TRUE(isEntry(0)) << "after another cell the first can be picked again";

    // The remembered cell is a place on the screen: scrolled, the same place
    // still picks nothing until another place has been pressed.
    ItemOf(PickerItem::kPaletteScrollBar).intValue = 1;
    // Entry 0 stays current, because (6, 6) is the same screen cell as the last press at (5, 5).
    Press(6, 6);
    EXPECT_TRUE(isEntry(0));
    // Column 1 of the top visible row now holds entry 52 + 1 = 53.
    Press(17, 6);
    EXPECT_TRUE(isEntry(53));
    // Another cell was pressed in between, so the first screen cell picks again, now entry 52.
    Press(6, 6);
    EXPECT_TRUE(isEntry(52));
}

TEST_F(PaletteGrid, EmptyCellsAndPointsOutsidePickNothing) {
    Grid().ReplacePalette(Entries(53));
    state->color = ColorRecord(kRGBSpace, 1, 2, 3);
    const fake::Item& grid = ItemOf(PickerItem::kPaletteGrid);
    const int32_t width = grid.bounds.right - grid.bounds.left;
    // (20, 15) is column 1 of row 1, past the only entry in that row. The next three points lie
    // one pixel outside the item's left, right and top edges. (600, 100) falls in an empty row.
    for (BrPoint p :
         {BrPoint{20, 15}, BrPoint{-1, 3}, BrPoint{width, 3}, BrPoint{3, -1}, BrPoint{600, 100}}) {
        SCOPED_TRACE(testing::Message() << p.h << "," << p.v);
        Press(p.h, p.v);
        EXPECT_EQ(state->color.Space(), kRGBSpace);
    }
    Grid().ReplacePalette({});
    // With no entries, PickCell fails for both 0 and -1.
    EXPECT_FALSE(Grid().PickCell(0));
    EXPECT_FALSE(Grid().PickCell(-1));
}

TEST_F(PaletteGrid, AReplacedListErasesOnceAtTheNextPaint) {
    // A new grid has nothing to erase.
    EXPECT_FALSE(Grid().ErasePending());
    Grid().ReplacePalette(Entries(3));
    EXPECT_TRUE(Grid().ErasePending());
    H().drawOps.clear();
    fake::Draw(ItemOf(PickerItem::kPaletteGrid));
    ASSERT_FALSE(H().drawOps.empty());
    // The first operation after a replacement clears the whole item, which removes the old list's
    // cells.
    EXPECT_EQ(H().drawOps.front().op, "clear");
    // The erase happens once; the flag clears with that paint.
    EXPECT_FALSE(Grid().ErasePending());
    H().drawOps.clear();
    fake::Draw(ItemOf(PickerItem::kPaletteGrid));
    EXPECT_TRUE(OpsNamed(H().drawOps, "clear").empty());
}

TEST_F(PaletteGrid, APickIsAColourFromThePaletteForThePanel) {
    // Creating a palette fills the grid. Before any pick there is no comparison, and the result
    // contrast is hidden.
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    ASSERT_FALSE(Grid().Palette().empty());
    EXPECT_FALSE(Panel().ComparisonValid());
    EXPECT_FALSE(ItemOf(PickerItem::kFirstResultContrast).visible);
    Press(5, 5);
    EXPECT_TRUE(Panel().ComparisonValid());
    // The comparison is the pressed cell's entry: entry 0, at (5, 5).
    EXPECT_EQ(Panel().Comparison().AsHvcColor(), Grid().Palette()[0]);
    EXPECT_TRUE(ItemOf(PickerItem::kFirstResultContrast).visible);
}

} // namespace
