/*
 * Drives the picker window against a fake host. Each test builds the window from its dialog
 * resource over a colour state made from RGB picker parameters. It then tracks or notifies dialog
 * items by id and checks their bounds, visibility, text and the host's recorded effects. Scripts
 * queued in runScripts run while Run is modal, so checks that need a running dialog go there and
 * end it by setting the last end id. TearDown checks that no host blocks or dialogs are still
 * live.
 */
#include "FakeHostTest.h"

#include "picker/BrindelUI.h"

namespace {

class PickerWindow : public FakeHostTest {
protected:
    void SetUp() override {
        FakeHostTest::SetUp();
        params = fake::PickerParams(BR_SPACE_RGB, 0x8000, 0x4000, 0x2000);
        state = new PickerColorState(&params);
        window = new BrindelUI(state, "Brindel", BrindelUI::kResourceId);
        dialog = fake::FindDialog("Brindel");
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override {
        // The window is deleted before the state it was built over, and the host checks run only
        // after both are gone.
        delete window;
        delete state;
        EXPECT_TRUE(H().liveBlocks.empty());
        EXPECT_EQ(H().liveDialogs, 0);
        FakeHostTest::TearDown();
    }
    fake::Item& ItemOf(int32_t id) { return *dialog->Find(id); }
    int32_t Top(int32_t id) { return ItemOf(id).bounds.top; }

    BrPickerParams params{};
    PickerColorState* state = nullptr;
    BrindelUI* window = nullptr;
    fake::Dialog* dialog = nullptr;
};

TEST_F(PickerWindow, BuiltFromItsResourceWithSectionsSetUp) {
    EXPECT_EQ(dialog->resourceId, 16001);
    EXPECT_TRUE(window->IsSectionOpen(0));
    EXPECT_FALSE(window->IsSectionOpen(1));
    EXPECT_FALSE(ItemOf(1092).enabled) << "results stay disabled until a palette exists";
    EXPECT_EQ(window->SectionHeight(), Top(1092) - ItemOf(1066).bounds.bottom);
    EXPECT_GT(window->SectionHeight(), 0);
    for (int32_t id : {1073, 1094, 1112, 1113, 1117})
        EXPECT_EQ(ItemOf(id).font, BR_ADM_FONT_BOLD_DIALOG) << id;
    EXPECT_NE(ItemOf(1000).notify, nullptr);
}

TEST_F(PickerWindow, RunEndsWithTheButtonThatClosedIt) {
    for (int32_t id : {1, 2, 1000}) {
        SCOPED_TRACE(id);
        H().runScripts.push_back([id](fake::Dialog& d) {
            // While Run is modal the window is the hook target; once Run returns there is none.
            EXPECT_EQ(Dialog_Runner::HookTarget(), Dialog_Runner::FromDialog(d.Ref()));
            // Id 1000 ends the dialog through its own notify handler, while 1 and 2 are set
            // directly as the end id.
            if (id == 1000)
                fake::Notify(*d.Find(1000));
            else
                d.endIds.back() = id;
        });
        EXPECT_EQ(window->Run(), id);
        EXPECT_EQ(Dialog_Runner::HookTarget(), nullptr);
    }
}

TEST_F(PickerWindow, ClosingThePaletteSectionShrinksAndMovesTheResults) {
    const int32_t height = dialog->height;
    const int32_t d = window->SectionHeight();
    const int32_t resultsTop = Top(1092), gridTop = Top(1102), labelTop = Top(1117);
    // Releasing item 1066 toggles section 0. Closing hides the section's items, shrinks the dialog
    // and moves everything below up by the section height.
    fake::Track(ItemOf(1066), BR_ADM_ACTION_BUTTON_RELEASED, {1, 1});
    EXPECT_FALSE(window->IsSectionOpen(0));
    EXPECT_EQ(dialog->height, height - d);
    EXPECT_EQ(Top(1092), resultsTop - d);
    EXPECT_EQ(Top(1102), gridTop - d);
    EXPECT_EQ(Top(1117), labelTop - d);
    for (int32_t id : {1068, 1079, 1085, 1091, 11077, 11078, 11085})
        EXPECT_FALSE(ItemOf(id).visible) << id;
    EXPECT_TRUE(ItemOf(1066).visible);

    window->SetSectionOpen(0, true);
    EXPECT_EQ(dialog->height, height);
    EXPECT_EQ(Top(1092), resultsTop);
    EXPECT_TRUE(ItemOf(1079).visible);
    window->SetSectionOpen(0, true);
    EXPECT_EQ(dialog->height, height) << "setting the state it has changes nothing";
}

TEST_F(PickerWindow, CreatePaletteOpensTheResultsOnce) {
    const int32_t height = dialog->height;
    // Opening the results section grows the dialog by the distance from the bottom of 1092 to the
    // bottom of 1104.
    const int32_t grow = ItemOf(1104).bounds.bottom - ItemOf(1092).bounds.bottom;
    fake::Notify(ItemOf(1079));
    EXPECT_TRUE(window->PaletteCreated());
    EXPECT_TRUE(ItemOf(1092).enabled);
    EXPECT_TRUE(window->IsSectionOpen(1));
    EXPECT_EQ(dialog->height, height + grow);
    fake::Notify(ItemOf(1079));
    EXPECT_EQ(dialog->height, height + grow) << "a second palette does not resize";
    // Releasing 1092 closes the results section, taking the dialog back to its starting height.
    fake::Track(ItemOf(1092), BR_ADM_ACTION_BUTTON_RELEASED, {0, 0});
    EXPECT_EQ(dialog->height, height);
}

TEST_F(PickerWindow, SortIconsNameTheOrder) {
    // Each sort icon sets the palette order and rewrites label 1095 to name it.
    fake::Track(ItemOf(1097), BR_ADM_ACTION_BUTTON_RELEASED, {5, 5});
    EXPECT_EQ(window->PaletteOrder(), 1);
    EXPECT_EQ(ItemOf(1095).text, "Palette sort order: HCV");
    fake::Track(ItemOf(1101), BR_ADM_ACTION_BUTTON_RELEASED, {5, 5});
    EXPECT_EQ(ItemOf(1095).text, "Palette sort order: VHC");
}

TEST_F(PickerWindow, LogoAndHelpOpenThePagesExceptInElements) {
    fake::Notify(ItemOf(1048));
    fake::Notify(ItemOf(1049));
    ASSERT_EQ(H().urls.size(), 2u);
    EXPECT_EQ(H().urls[0], "https://quenby.example/brindel/support");
    EXPECT_EQ(H().urls[1], "https://quenby.example/");
    // Once the host kind is ElementsEditor, the same two notifies record no further pages.
    host::SetCurrentHostKind(HostKind::ElementsEditor);
    fake::Notify(ItemOf(1048));
    fake::Notify(ItemOf(1049));
    EXPECT_EQ(H().urls.size(), 2u);
}

TEST_F(PickerWindow, PressAndDragOutsideTakeTheScreenColour) {
    H().runScripts.push_back([this](fake::Dialog& d) {
        H().screenPixel[0] = 1;
        // A handled mouse message returns 1 and samples the screen pixel into component 0. A move
        // while the screen cannot be read returns 0 and leaves the colour as it was.
        EXPECT_EQ(fake::Mouse(BR_MSG_NC_LBUTTON_DOWN, BR_HIT_CLIENT, {5, 5}), 1);
        EXPECT_EQ(state->color.Component(0), 1);
        H().screenPixel[0] = 2;
        EXPECT_EQ(fake::Mouse(BR_MSG_NC_MOUSE_MOVE, BR_HIT_CLIENT, {6, 6}), 1);
        EXPECT_EQ(state->color.Component(0), 2);
        H().screenReadable = false;
        EXPECT_EQ(fake::Mouse(BR_MSG_NC_MOUSE_MOVE, BR_HIT_CLIENT, {7, 7}), 0);
        EXPECT_EQ(state->color.Component(0), 2);
        d.endIds.back() = 1;
    });
    EXPECT_EQ(window->Run(), 1);
    // Picking from the screen keeps the state in RGB.
    EXPECT_EQ(state->color.Space(), BR_SPACE_RGB);
}

TEST_F(PickerWindow, HexEntryBecomesTheColour) {
    window->HexadecimalChanged(0x12, 0x34, 0x56);
    EXPECT_EQ(state->color.Component(1), 0x34);
}

} // namespace
