/*
 * Drives the about box through the fake host, either by building a Run_About directly or by
 * calling the plug-in entry with the about selector. Run scripts queued on the fake host run
 * inside each run of a dialog, so they must be pushed before the run starts. Each script notifies
 * items or overwrites the run's end id. The tests then check the dialog's state, the pages asked
 * to open, and that no dialog or host block stays live.
 */
#include "FakeHostTest.h"

#include "host/Run_About.h"
#include "resources/AboutItems.h"

namespace {

class AboutBox : public FakeHostTest {
protected:
    // The fake host's own address is handed over as the plug-in reference, so Run_About reaches
    // the fake host's state through it.
    BrPluginRef Plugin() { return reinterpret_cast<BrPluginRef>(&H()); }
};

TEST_F(AboutBox, ClicksOpenThePagesAndLeaveTheBoxOpen) {
    // Clicks on the picture and the maker button, including an intermediate-changed notification,
    // must leave the end id at 0; only the OK notification ends the run.
    H().runScripts.push_back([](fake::Dialog& dialog) {
        fake::Notify(*dialog.Find(AboutItem::kPicture));
        fake::Notify(*dialog.Find(AboutItem::kMakerButton));
        fake::Notify(*dialog.Find(AboutItem::kMakerButton), BR_ADM_INTERMEDIATE_CHANGED);
        EXPECT_EQ(dialog.endIds.back(), 0) << "the clicks must not end the run";
        fake::Notify(*dialog.Find(AboutItem::kOk));
    });
    // Building the box makes the dialog without showing it, and Run answers 1 here after OK.
    Run_About* about = new Run_About(Plugin());
    fake::Dialog* dialog = fake::FindDialog("About Brindel");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->resourceId, 16003);
    EXPECT_FALSE(dialog->shown);
    EXPECT_EQ(about->Run(), 1);
    EXPECT_FALSE(dialog->shown) << "ending the run hides the box";
    // Exactly two pages open: the picture's first, then the maker button's, so the
    // intermediate-changed notification opens none.
    ASSERT_EQ(H().urls.size(), 2u);
    EXPECT_EQ(H().urls[0], "https://quenby.example/brindel/support");
    EXPECT_EQ(H().urls[1], "https://quenby.example/");
    delete about;
    EXPECT_EQ(H().liveDialogs, 0);
}

TEST_F(AboutBox, ElementsEditorOpensNothing) {
    // For this host kind the same notifications, sent without a run, open no page at all.
    host::SetCurrentHostKind(HostKind::ElementsEditor);
    Run_About* about = new Run_About(Plugin());
    fake::Dialog* dialog = fake::FindDialog("About Brindel");
    fake::Notify(*dialog->Find(AboutItem::kPicture));
    fake::Notify(*dialog->Find(AboutItem::kMakerButton));
    EXPECT_TRUE(H().urls.empty());
    delete about;
}

TEST_F(AboutBox, AboutSelectorRunsUntilOkOrCancel) {
    struct Case {
        const char* name;
        std::vector<int32_t> ends;
    };
    const Case cases[] = {
        {"ok", {AboutItem::kOk}},
        {"escape or the close box", {AboutItem::kCancel}},
        {"another item brings the box back", {AboutItem::kMakerButton, AboutItem::kOk}},
        {"a run the host could not make", {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting between cases keeps the run counts and live blocks from leaking across cases.
        fake::Reset();
        for (int32_t end : c.ends)
            H().runScripts.push_back([end](fake::Dialog& d) { d.endIds.back() = end; });
        BrAboutParams params = fake::AboutParams();
        EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_ABOUT, &params), 0);
        // One run per scripted end: an end on another item shows the box again, while OK, Cancel
        // and -1 each stop it.
        EXPECT_EQ(fake::FindDialog("About Brindel")->runs, static_cast<int32_t>(c.ends.size()));
        EXPECT_TRUE(H().liveBlocks.empty());
    }
}

} // namespace
