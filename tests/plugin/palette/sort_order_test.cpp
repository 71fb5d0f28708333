/*
 * These tests cover the six sort-order icons and the frame around them in the palette window. They
 * check which mouse events choose an icon, the title that names the order, and how a change
 * affects a generated palette. Orders 0 to 5 each name a permutation of H, V and C. Before any
 * palette exists, a choice only moves the order, label and frame. Once a palette exists, the
 * palette is rebuilt from the settings and base colour captured when it was created, ignoring
 * anything changed since.
 */
#include "PaletteWindowTest.h"

#include "palette/QbSortFrame.h"

#include <array>

namespace {

using SortOrder = PaletteWindowTest;

// Only a release chooses, and the hit test counts both edges: in item-local coordinates (w, h) and
// (0, 0) choose while (w + 1, 2) and (2, -1) do not.
TEST_F(SortOrder, IconsChooseOnReleaseInsideTheirEdges) {
    fake::Item& icon = ItemOf(PickerItem::kFirstSortIcon + 2);
    const int32_t w = icon.bounds.right - icon.bounds.left,
                  h = icon.bounds.bottom - icon.bounds.top;
    struct Case {
        const char* name;
        int32_t action;
        BrPoint at;
        bool chooses;
    };
    const std::array<Case, 7> cases{{
        {"inside", BR_ADM_ACTION_BUTTON_RELEASED, {2, 2}, true},
        {"right and bottom edges", BR_ADM_ACTION_BUTTON_RELEASED, {w, h}, true},
        {"top-left corner", BR_ADM_ACTION_BUTTON_RELEASED, {0, 0}, true},
        {"past the right edge", BR_ADM_ACTION_BUTTON_RELEASED, {w + 1, 2}, false},
        {"above", BR_ADM_ACTION_BUTTON_RELEASED, {2, -1}, false},
        {"a press", BR_ADM_ACTION_BUTTON_PRESSED, {2, 2}, false},
        {"a drag", BR_ADM_ACTION_MOUSE_DRAGGED, {2, 2}, false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before each case so a choice shows as order 2 and a refusal leaves 0.
        window->SetPaletteOrder(0);
        // Track returns true for every case, including those that choose nothing.
        EXPECT_TRUE(fake::Track(icon, c.action, c.at)) << "the icon always handles the event";
        EXPECT_EQ(window->PaletteOrder(), c.chooses ? 2 : 0);
    }
}

TEST_F(SortOrder, LabelNamesEveryOrder) {
    const std::array<const char*, 6> names{"HVC", "HCV", "CHV", "CVH", "VCH", "VHC"};
    // Counting down makes every click after the first move to an order different from the one just
    // shown.
    for (int32_t n = 5; n >= 0; --n) {
        ClickItem(PickerItem::kFirstSortIcon + n);
        EXPECT_EQ(ItemOf(PickerItem::kSortOrderTitle).text,
                  std::string("Palette sort order: ") + names[static_cast<std::size_t>(n)]);
    }
}

TEST_F(SortOrder, BeforeAnyPaletteOnlyLabelFrameAndOrderChange) {
    // Snapshot taken so the check below only needs the count to grow, not match an exact number.
    const int32_t frameInvalidations = ItemOf(PickerItem::kSortFrame).invalidations;
    ClickItem(PickerItem::kFirstSortIcon + 4);
    EXPECT_EQ(Panel().SortOrder(), 4);
    EXPECT_EQ(ItemOf(PickerItem::kSortOrderTitle).text, "Palette sort order: VCH");
    // The frame must be invalidated so its marker moves to the new icon.
    EXPECT_GT(ItemOf(PickerItem::kSortFrame).invalidations, frameInvalidations);
    EXPECT_TRUE(Grid().Palette().empty());
    EXPECT_FALSE(Grid().HasPaletteSpec());
}

TEST_F(SortOrder, AChangeRegeneratesFromTheSameSettingsBackAtTheTop) {
    state->color = ColorRecord(kRGBSpace, 200, 60, 40);
    window->SetCurrentColor(state->color, ColorChangeFlags::None());
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    // The base is rebuilt from the same RGB record used to create the palette, for comparison.
    const HvcColor base = ColorRecord(kRGBSpace, 200, 60, 40).AsHvcColor();
    // Later colours and settings belong to the next palette, not this one.
    window->SetCurrentColor(ColorRecord(kRGBSpace, 10, 10, 10), ColorChangeFlags::None());
    Panel().SetContrast(40);
    // Scrolled away from the top so the reset to 0 after each order change can be seen.
    ItemOf(PickerItem::kPaletteScrollBar).intValue = 2;
    for (int32_t order = 0; order < 6; ++order) {
        SCOPED_TRACE(order);
        ClickItem(PickerItem::kFirstSortIcon + order);
        // Default settings with the creation-time colour as both bases: the later colour and
        // contrast 40 play no part.
        EXPECT_EQ(Grid().Palette(), Expected(Palette_Settings{}, base, base, order));
        EXPECT_EQ(ItemOf(PickerItem::kPaletteScrollBar).intValue, 0);
        // The grid must erase before drawing the rebuilt palette.
        EXPECT_TRUE(Grid().ErasePending());
    }
}

TEST_F(SortOrder, FrameMarksTheCurrentIcon) {
    const fake::Item& frame = ItemOf(PickerItem::kSortFrame);
    for (int32_t order : {0, 3, 5}) {
        SCOPED_TRACE(order);
        window->SetPaletteOrder(order);
        // Cleared so only this one draw's operations are counted.
        H().drawOps.clear();
        const int32_t defaults = frame.defaultDraws;
        fake::Draw(ItemOf(PickerItem::kSortFrame));
        // The count must grow by exactly one, showing the host's own frame drawing ran once in
        // this pass.
        EXPECT_EQ(frame.defaultDraws, defaults + 1) << "the host's frame is drawn first";
        std::vector<fake::DrawOp> outlines;
        for (const fake::DrawOp& op : H().drawOps)
            if (op.op == "drawRect") outlines.push_back(op);
        // Seven rectangles: six icon outlines in the background colour, then the current one in
        // black. Drawing it last puts it over the rest.
        ASSERT_EQ(outlines.size(), 7u);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(outlines[i].interfaceColour, BR_ADM_COLOUR_BACKGROUND);
        EXPECT_EQ(outlines[6].interfaceColour, BR_ADM_COLOUR_BLACK);
        const BrRect& icon = ItemOf(PickerItem::kFirstSortIcon + order).bounds;
        // Icon bounds are shifted into frame-local coordinates by subtracting the frame's top and
        // left; BrRect takes top, left, bottom, right.
        const BrRect expected = QbSortFrame::IconOutline(
            BrRect{icon.top - frame.bounds.top, icon.left - frame.bounds.left,
                   icon.bottom - frame.bounds.top, icon.right - frame.bounds.left});
        EXPECT_EQ(outlines[6].rect.left, expected.left);
        EXPECT_EQ(outlines[6].rect.top, expected.top);
        EXPECT_EQ(outlines[6].rect.right, expected.right);
        EXPECT_EQ(outlines[6].rect.bottom, expected.bottom);
        // For an icon at left 30 in a frame at left 10, the outline's left is 30 - 10 - 2 = 18;
        // its bottom sits 1 below the icon's.
        EXPECT_EQ(expected.left, icon.left - frame.bounds.left - 2);
        EXPECT_EQ(expected.bottom, icon.bottom - frame.bounds.top + 1);
    }
}

} // namespace
