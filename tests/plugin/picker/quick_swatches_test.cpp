/*
 * Tests the twelve-slot quick swatch handler against a recording fake window: reading and writing
 * slots, the current slot, drawing, and mouse presses and releases. The fixture finds item
 * kQuickSwatches, checks the 87 x 70 size that every hard-coded pixel below depends on, builds a
 * handler on it and gives each slot its own colour from Slot so later checks can tell slots apart.
 * Presses and releases go through fake::Track on the item. Colours the handler loads arrive in
 * window->colours with their change flags, and redraw requests show up in item->invalidations.
 */
#include "PickerDialogTest.h"
#include "RecordingWindows.h"

#include "picker/Quick_Colors_Handler.h"
#include "resources/PickerItems.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Compares the colour space and all four components but not the web-only flag, so tests that care
// about that flag check WebOnly() separately.
bool SameRecord(const ColorRecord& a, const ColorRecord& b) {
    return a.Space() == b.Space() && a.Component(0) == b.Component(0) &&
           a.Component(1) == b.Component(1) && a.Component(2) == b.Component(2) &&
           a.Component(3) == b.Component(3);
}

// The dialog's item 1046 is 87 x 70 pixels: cells of 21 x 23, with a strip
// of 3 pixels on the right and 1 at the bottom that belongs to no cell.
constexpr int32_t kCellWidth = 21;
// Four columns of 21 and three rows of 23 make the twelve cells, with slot i in column i % 4 and
// row i / 4; slot 6, for example, sits in column 2, row 1, so its cell spans x 42–63 and y 23–46.
constexpr int32_t kCellHeight = 23;

class QuickSwatches : public PickerDialogTest<fake::RecordingPickerWindow> {
protected:
    static constexpr int32_t kId = PickerItem::kQuickSwatches;

    // ASSERT_NO_FATAL_FAILURE stops SetUp if the base fixture failed, so item and window are never
    // used half set up.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PickerDialogTest::SetUp());
        item = dialog->Find(kId);
        ASSERT_EQ(item->bounds.right - item->bounds.left, 4 * kCellWidth + 3);
        ASSERT_EQ(item->bounds.bottom - item->bounds.top, 3 * kCellHeight + 1);
        // The handler is built only after the size checks pass, and each slot is then overwritten,
        // so no test starts from the all-black defaults.
        swatches = new Quick_Colors_Handler(window, kId);
        for (int16_t i = 0; i < Quick_Colors_Handler::kSwatchCount; ++i)
            swatches->SetSwatch(i, Slot(i));
    }

    // A colour of its own for every slot.
    static ColorRecord Slot(int16_t i) { return ColorRecord(kRGBSpace, 10 * i, 100 + i, 255 - i); }
    // Both helpers expect Track to report the event as handled; points are in the item's own pixel
    // coordinates, as the corner values in the case table show.
    void Press(int32_t x, int32_t y) {
        EXPECT_TRUE(fake::Track(*item, BR_ADM_ACTION_BUTTON_PRESSED, BrPoint{x, y}));
    }
    void Release(int32_t x, int32_t y) {
        EXPECT_TRUE(fake::Track(*item, BR_ADM_ACTION_BUTTON_RELEASED, BrPoint{x, y}));
    }
    // Checks that every slot still holds the colour SetUp gave it, for operations that must leave
    // slot contents alone.
    void ExpectSlotsUnchanged() {
        for (int16_t i = 0; i < Quick_Colors_Handler::kSwatchCount; ++i)
            EXPECT_TRUE(SameRecord(*swatches->Swatch(i), Slot(i))) << "slot " << i;
    }

    fake::Item* item = nullptr;
    Quick_Colors_Handler* swatches = nullptr;
};

TEST_F(QuickSwatches, StartClearedWithSlotZeroCurrent) {
    // A second handler on another item id shows the defaults: slot 0 is current, and every slot is
    // black RGB with the web-only flag off.
    auto* fresh = new Quick_Colors_Handler(window, PickerItem::kSelectedColor);
    EXPECT_EQ(fresh->CurrentSwatch(), 0);
    for (int32_t i = 0; i < Quick_Colors_Handler::kSwatchCount; ++i) {
        const std::optional<ColorRecord> slot = fresh->Swatch(i);
        ASSERT_TRUE(slot.has_value());
        EXPECT_TRUE(SameRecord(*slot, ColorRecord(kRGBSpace, 0, 0, 0)));
        EXPECT_FALSE(slot->WebOnly());
    }
}

TEST_F(QuickSwatches, IndicesOutsideTheTwelveSlotsAreIgnored) {
    // Slot 7 is made current first, so an out-of-range SetCurrentSwatch that wrongly took effect
    // would show; -1 and 12 are the nearest misses on either side of 0..11.
    swatches->SetCurrentSwatch(7);
    for (int32_t bad : {-1, 12, 1000, -32768}) {
        SCOPED_TRACE(bad);
        swatches->SetSwatch(bad, ColorRecord(kRGBSpace, 1, 2, 3));
        swatches->SetCurrentSwatch(bad);
        EXPECT_FALSE(swatches->Swatch(bad).has_value());
        EXPECT_EQ(swatches->CurrentSwatch(), 7);
    }
    ExpectSlotsUnchanged();
}

// StoreInCurrent writes into whichever slot is current and asks for exactly one redraw; the
// components are copied, but the incoming web-only flag is dropped.
TEST_F(QuickSwatches, TheCurrentSlotFollowsTheColourKeepingItsOwnWebOnlyFlag) {
    swatches->SetCurrentSwatch(4);
    const int32_t redraws = item->invalidations;
    ColorRecord picked(kLabSpace, 200, 90, 170);
    picked.SetWebOnly(true);
    swatches->StoreInCurrent(picked);
    EXPECT_EQ(item->invalidations, redraws + 1);
    const ColorRecord slot = *swatches->Swatch(4);
    EXPECT_TRUE(SameRecord(slot, picked));
    EXPECT_FALSE(slot.WebOnly()) << "the slot keeps the exact colour";
    for (int16_t i = 0; i < Quick_Colors_Handler::kSwatchCount; ++i)
        if (i != 4) {
            EXPECT_TRUE(SameRecord(*swatches->Swatch(i), Slot(i))) << "slot " << i;
        }

    // SetSwatch drops the web-only flag the same way.
    ColorRecord stored(kRGBSpace, 1, 2, 3);
    stored.SetWebOnly(true);
    swatches->SetSwatch(9, stored);
    EXPECT_FALSE(swatches->Swatch(9)->WebOnly());
}

TEST_F(QuickSwatches, DrawsTwelveFramedSwatchesAndOutlinesTheCurrentCell) {
    swatches->SetCurrentSwatch(6);
    // Clearing the log after SetCurrentSwatch leaves only what this Draw call emits.
    H().drawOps.clear();
    fake::Draw(*item);
    const std::vector<std::string> shapes = fake::Shapes();

    // First the gaps between the swatches are cleared: two columns of two
    // pixels per cell, then two rows per cell.
    ASSERT_GE(shapes.size(), 14u);
    // Cell c spans x 21c to 21c + 21, and its gaps are its first and last two pixels: cell 0 gives
    // 0–2 and 19–21, cell 3 gives 82–84 as shape 7. Rows work the same way with 23, so row 2's
    // bottom gap is 67–69 and pixel row 69 stays outside every cell.
    EXPECT_EQ(shapes[0], "clearRect 0 0 2 70");
    EXPECT_EQ(shapes[1], "clearRect 19 0 21 70");
    EXPECT_EQ(shapes[7], "clearRect 82 0 84 70");
    EXPECT_EQ(shapes[8], "clearRect 0 0 87 2");
    EXPECT_EQ(shapes[13], "clearRect 0 67 87 69");

    auto has = [&](const std::string& shape) {
        return std::find(shapes.begin(), shapes.end(), shape) != shapes.end();
    };
    // Slot 6 (third column, second row): the cell outlined, then its swatch.
    EXPECT_TRUE(has("drawRect 42 23 63 46 #000000"));
    // The swatch frame is inset 2 from its cell and the fill 3. Slot 11 (column 3, row 2, cell
    // 63–84 by 46–69) therefore fills 66–81 by 49–66 in Slot(11) = (110, 111, 244).
    EXPECT_TRUE(has("drawRect 44 25 61 44 #000000"));
    EXPECT_TRUE(has("fillRect 45 26 60 43 #3C6AF9")); // slot 6's (60, 106, 249)
    // Slot 11, bottom right: its swatch ends before the leftover strip.
    EXPECT_TRUE(has("fillRect 66 49 81 66 #6E6FF4"));
    // Twelve swatch frames and fills, and exactly one cell outline.
    const auto count = [&](const char* op) {
        // Counts the shapes whose text begins with op, since rfind at position 0 can only match a
        // prefix.
        return std::count_if(shapes.begin(), shapes.end(),
                             [&](const std::string& s) { return s.rfind(op, 0) == 0; });
    };
    // One fill per slot; the thirteen drawRects are twelve swatch frames plus the current cell's
    // outline; the fourteen clears are eight gap columns and six gap rows.
    EXPECT_EQ(count("fillRect"), 12);
    EXPECT_EQ(count("drawRect"), 13);
    EXPECT_EQ(count("clearRect"), 14);
}

TEST_F(QuickSwatches, PressAndReleaseRules) {
    struct Case {
        const char* what;
        BrPoint press, release;
        int16_t current; // after the press
        bool loads;
    };
    // Expected slots follow from the cell sizes: (83, 68) gives column 83 / 21 = 3 and row 68 / 23
    // = 2, which is slot 11, while (85, 5) falls in column 4 and (5, 69) in row 3, both off the
    // grid. A load needs the release inside the pressed slot's swatch frame, edges included; for
    // slot 0 that is 2–19 by 2–21, so (19, 21) and (2, 2) load and (1, 1) does not.
    const std::array<Case, 9> cases = {{
        {"click inside slot 0's swatch", {5, 5}, {5, 5}, 0, true},
        {"release on the swatch's edges", {5, 5}, {19, 21}, 0, true},
        {"release on the swatch's other corner", {5, 5}, {2, 2}, 0, true},
        {"release in the cell's gap", {5, 5}, {1, 1}, 0, false},
        {"press on slot 2, release on slot 3", {50, 5}, {70, 5}, 2, false},
        {"slot 5 clicked", {30, 30}, {30, 30}, 5, true},
        {"slot 11 clicked at its cell's last pixel", {83, 68}, {80, 60}, 11, true},
        {"press in the strip right of the grid", {85, 5}, {5, 5}, 9, false},
        {"press in the strip below the grid", {5, 69}, {5, 5}, 9, false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with slot 9 current and an empty log, so a press that leaves 9 current
        // has hit no cell.
        swatches->SetCurrentSwatch(9);
        window->colours.clear();
        const int32_t redraws = item->invalidations;
        Press(c.press.h, c.press.v);
        EXPECT_EQ(swatches->CurrentSwatch(), c.current);
        EXPECT_EQ(item->invalidations, redraws) << "a press redraws nothing yet";
        EXPECT_TRUE(window->colours.empty());
        Release(c.release.h, c.release.v);
        // Being an ASSERT, this keeps colours[0] below from being read when the log has the wrong
        // size.
        ASSERT_EQ(window->colours.size(), c.loads ? 1u : 0u);
        EXPECT_EQ(item->invalidations, redraws + (c.loads ? 1 : 0));
        if (c.loads) {
            // Loading a slot keeps it as it is: the change says so.
            EXPECT_TRUE(SameRecord(window->colours[0].first, Slot(c.current)));
            EXPECT_EQ(window->colours[0].second, ColorChangeFlags::KeepQuickSwatch());
        }
        ExpectSlotsUnchanged();
    }
}

TEST_F(QuickSwatches, DragsAreIgnored) {
    Press(5, 5);
    // The drag point (50, 50) lies in column 2, row 2, which is slot 10, yet neither the current
    // slot nor the load on release changes.
    EXPECT_TRUE(fake::Track(*item, BR_ADM_ACTION_MOUSE_DRAGGED, BrPoint{50, 50}));
    EXPECT_EQ(swatches->CurrentSwatch(), 0);
    Release(5, 5);
    EXPECT_EQ(window->colours.size(), 1u);
}

// An item narrower than four pixels has no whole cells: presses do nothing
// (and divide by nothing).
TEST_F(QuickSwatches, AnItemTooSmallForCellsTakesNoPress) {
    item->bounds.right = item->bounds.left + 3;
    item->bounds.bottom = item->bounds.top + 2;
    swatches->SetCurrentSwatch(4);
    Press(1, 1);
    Release(1, 1);
    EXPECT_EQ(swatches->CurrentSwatch(), 4);
    EXPECT_TRUE(window->colours.empty());
    // Drawing the shrunken item must also return; reaching the end of the test is the check.
    fake::Draw(*item);
}

} // namespace
