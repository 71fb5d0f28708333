/*
 * Checks the picker window through its dialog: the resource it is built from, its two collapsible
 * sections, how Run ends, the sort icons, the help and logo links, sampling the screen colour, and
 * hex entry. The PickerWindowTest fixture supplies the running window, its fake dialog and the
 * colour state, and the tests drive items through the fake host's notify and track calls. Opening
 * or closing a section resizes the dialog and moves every item below it by the section's height.
 */
#include "PickerWindowTest.h"
#include "resources/PickerItems.h"

namespace {

class PickerWindow : public PickerWindowTest {
protected:
    // Top edge of a picker item, used to measure how far a section change moves it.
    int32_t Top(int32_t id) { return ItemOf(id).bounds.top; }
};

// The palette section starts open and the results section closed, with the results bar disabled.
TEST_F(PickerWindow, BuiltFromItsResourceWithSectionsSetUp) {
    EXPECT_EQ(dialog->resourceId, 16001);
    EXPECT_TRUE(window->IsSectionOpen(0));
    EXPECT_FALSE(window->IsSectionOpen(1));
    EXPECT_FALSE(ItemOf(PickerItem::kResultsSectionBar).enabled)
        << "results stay disabled until a palette exists";
    // The section height is the gap between the palette bar's bottom and the results bar's top,
    // the amount the dialog shrinks by when the palette section closes.
    EXPECT_EQ(window->SectionHeight(), Top(PickerItem::kResultsSectionBar) -
                                           ItemOf(PickerItem::kPaletteSectionBar).bounds.bottom);
    EXPECT_GT(window->SectionHeight(), 0);
    // These value and title items are set to the bold dialog font when the window is built.
    for (int32_t id :
         {PickerItem::kContrastValue, PickerItem::kResultsTitle, PickerItem::kFirstResultContrast,
          PickerItem::kSecondResultContrast, PickerItem::kResultContrastLabel})
        EXPECT_EQ(ItemOf(id).font, BR_ADM_FONT_BOLD_DIALOG) << id;
    // The libraries button gets a notify handler, which Run uses below to end the dialog.
    EXPECT_NE(ItemOf(PickerItem::kColorLibraries).notify, nullptr);
}

// For OK, Cancel and the libraries button, Run returns the id that ended the modal loop.
TEST_F(PickerWindow, RunEndsWithTheButtonThatClosedIt) {
    for (int32_t id : {PickerItem::kOk, PickerItem::kCancel, PickerItem::kColorLibraries}) {
        SCOPED_TRACE(id);
        // The script runs inside the modal loop; while it runs, the hook target must be this
        // window.
        H().runScripts.push_back([id](fake::Dialog& d) {
            // The hook target is set for the whole time the dialog runs.
            EXPECT_EQ(Dialog_Runner::HookTarget(), Dialog_Runner::FromDialog(d.Ref()));
            if (id == PickerItem::kColorLibraries)
                fake::Notify(*d.Find(PickerItem::kColorLibraries));
            else d.endIds.back() = id;
        });
        // Run must hand back exactly the item id that ended the loop.
        EXPECT_EQ(window->Run(), id);
        // The hook target is cleared once Run returns.
        EXPECT_EQ(Dialog_Runner::HookTarget(), nullptr);
    }
}

// Closing the palette section shrinks the dialog by the section height and moves each item below
// the section up by that height.
TEST_F(PickerWindow, ClosingThePaletteSectionShrinksAndMovesTheResults) {
    const int32_t height = dialog->height;
    const int32_t d = window->SectionHeight();
    const int32_t resultsTop = Top(PickerItem::kResultsSectionBar),
                  gridTop = Top(PickerItem::kPaletteGrid),
                  labelTop = Top(PickerItem::kResultContrastLabel);
    // A release on the section bar toggles the section.
    fake::Track(ItemOf(PickerItem::kPaletteSectionBar), BR_ADM_ACTION_BUTTON_RELEASED, {1, 1});
    EXPECT_FALSE(window->IsSectionOpen(0));
    EXPECT_EQ(dialog->height, height - d);
    EXPECT_EQ(Top(PickerItem::kResultsSectionBar), resultsTop - d);
    EXPECT_EQ(Top(PickerItem::kPaletteGrid), gridTop - d);
    EXPECT_EQ(Top(PickerItem::kResultContrastLabel), labelTop - d);
    // Every item in the palette section is hidden while it is closed, but its bar stays visible.
    for (int32_t id :
         {PickerItem::kProportionLabel, PickerItem::kCreatePalette, PickerItem::kProportionField,
          PickerItem::kContrastFrame, PickerItem::kAccuracyPopup, PickerItem::kDepthPopup,
          PickerItem::kProportionPopup})
        EXPECT_FALSE(ItemOf(id).visible) << id;
    EXPECT_TRUE(ItemOf(PickerItem::kPaletteSectionBar).visible);

    // Reopening restores the height and positions exactly.
    window->SetSectionOpen(0, true);
    EXPECT_EQ(dialog->height, height);
    EXPECT_EQ(Top(PickerItem::kResultsSectionBar), resultsTop);
    EXPECT_TRUE(ItemOf(PickerItem::kCreatePalette).visible);
    // Setting the open state it already has does not resize again.
    window->SetSectionOpen(0, true);
    EXPECT_EQ(dialog->height, height) << "setting the state it has changes nothing";
}

// The first palette enables and opens the results section and grows the dialog; later palettes do
// not resize.
TEST_F(PickerWindow, CreatePaletteOpensTheResultsOnce) {
    const int32_t height = dialog->height;
    // The growth is the results area's height, measured from the results bar down to the bottom
    // marker item.
    const int32_t grow = ItemOf(PickerItem::kResultsBottom).bounds.bottom -
                         ItemOf(PickerItem::kResultsSectionBar).bounds.bottom;
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    EXPECT_TRUE(window->PaletteCreated());
    EXPECT_TRUE(ItemOf(PickerItem::kResultsSectionBar).enabled);
    EXPECT_TRUE(window->IsSectionOpen(1));
    EXPECT_EQ(dialog->height, height + grow);
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    EXPECT_EQ(dialog->height, height + grow) << "a second palette does not resize";
    // A release on the results bar closes the section, undoing the growth.
    fake::Track(ItemOf(PickerItem::kResultsSectionBar), BR_ADM_ACTION_BUTTON_RELEASED, {0, 0});
    EXPECT_EQ(dialog->height, height);
}

// Each sort icon picks an order by its place after the first icon and writes the order's name into
// the title.
TEST_F(PickerWindow, SortIconsNameTheOrder) {
    // The icon one past the first gives order 1.
    fake::Track(ItemOf(PickerItem::kFirstSortIcon + 1), BR_ADM_ACTION_BUTTON_RELEASED, {5, 5});
    EXPECT_EQ(window->PaletteOrder(), 1);
    EXPECT_EQ(ItemOf(PickerItem::kSortOrderTitle).text, "Palette sort order: HCV");
    fake::Track(ItemOf(PickerItem::kLastSortIcon), BR_ADM_ACTION_BUTTON_RELEASED, {5, 5});
    EXPECT_EQ(ItemOf(PickerItem::kSortOrderTitle).text, "Palette sort order: VHC");
}

// The help icon and the logo each record one opened link, except when the host is the Elements
// editor.
TEST_F(PickerWindow, LogoAndHelpOpenThePagesExceptInElements) {
    fake::Notify(ItemOf(PickerItem::kHelpIcon));
    fake::Notify(ItemOf(PickerItem::kLogo));
    ASSERT_EQ(H().urls.size(), 2u);
    EXPECT_EQ(H().urls[0], "https://quenby.example/brindel/support");
    EXPECT_EQ(H().urls[1], "https://quenby.example/");
    // After switching the host kind, the two notifications add no links.
    host::SetCurrentHostKind(HostKind::ElementsEditor);
    fake::Notify(ItemOf(PickerItem::kHelpIcon));
    fake::Notify(ItemOf(PickerItem::kLogo));
    EXPECT_EQ(H().urls.size(), 2u);
}

// Pressing or dragging outside the dialog samples the screen pixel under the mouse into the
// current colour.
TEST_F(PickerWindow, PressAndDragOutsideTakeTheScreenColour) {
    H().runScripts.push_back([this](fake::Dialog& d) {
        H().screenPixel[0] = 1;
        // The mouse handler returns 1 when it took the message, and the sampled red component
        // becomes 1.
        EXPECT_EQ(fake::Mouse(BR_MSG_NC_LBUTTON_DOWN, BR_HIT_CLIENT, {5, 5}), 1);
        EXPECT_EQ(state->color.Component(0), 1);
        H().screenPixel[0] = 2;
        EXPECT_EQ(fake::Mouse(BR_MSG_NC_MOUSE_MOVE, BR_HIT_CLIENT, {6, 6}), 1);
        EXPECT_EQ(state->color.Component(0), 2);
        // When the screen cannot be read, the handler returns 0 and the colour keeps its last
        // sample.
        H().screenReadable = false;
        EXPECT_EQ(fake::Mouse(BR_MSG_NC_MOUSE_MOVE, BR_HIT_CLIENT, {7, 7}), 0);
        EXPECT_EQ(state->color.Component(0), 2);
        // Ends the modal loop with id 1 so Run returns.
        d.endIds.back() = 1;
    });
    EXPECT_EQ(window->Run(), 1);
    // The sampled colour is stored in RGB.
    EXPECT_EQ(state->color.Space(), BR_SPACE_RGB);
}

TEST_F(PickerWindow, HexEntryBecomesTheColour) {
    // The hex entry sets the current colour; the green value 0x34 lands in component 1.
    window->HexadecimalChanged(0x12, 0x34, 0x56);
    EXPECT_EQ(state->color.Component(1), 0x34);
}

} // namespace
