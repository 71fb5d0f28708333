/*
 * Tests Dialog_Runner against the fake host. Creating a runner from a dialog resource links runner
 * and dialog both ways, and a missing resource leaves the runner with no dialog. Nested modal runs
 * install and remove the mouse watch once. The watch routes non-client presses and drags to the
 * hook target's OutsideMouse. The end-modal notifier returns its item's id and hides the dialog.
 * UpdateControls updates the bound controls within an id range. Scripts pushed onto H().runScripts
 * run while the fake dialog is modal, so expectations about state during a run live there.
 */
#include "FakeHostTest.h"
#include "resources/AboutItems.h"

#include "ui/Custom_Draw_Control.h"
#include "ui/Dialog_Runner.h"

#include <array>
#include <vector>

namespace {

// A window that records what the mouse watch hands it.
class RecordingWindow : public Dialog_Runner {
public:
    explicit RecordingWindow(BrPluginRef plugin) : Dialog_Runner(plugin) {}
    // Logs each call. Returning true tells the watch that the event was taken.
    bool OutsideMouse(int32_t kind, int32_t x, int32_t y) override {
        calls.push_back({kind, x, y});
        return handles;
    }
    struct Call {
        int32_t kind, x, y;
    };
    std::vector<Call> calls;
    bool handles = true;
};

class CountingControl : public Control_Runner {
public:
    CountingControl(Dialog_Runner* window, int32_t id) : Control_Runner(window, id) {}
    void Update() override { ++updates; }
    int updates = 0;
};

class DialogRunner : public FakeHostTest {
protected:
    BrPluginRef Plugin() { return reinterpret_cast<BrPluginRef>(&H()); }
    // Uses EXPECT, not ASSERT, because the helper returns a value; a failed Create still hands
    // back the runner.
    RecordingWindow* MakeWindow(int32_t resource = 16003) {
        auto* window = new RecordingWindow(Plugin());
        EXPECT_TRUE(window->Create(Plugin(), "Test", resource));
        return window;
    }
};

// The runner finds its dialog, and FromDialog and FromItem map the dialog and any of its items
// back to the runner.
TEST_F(DialogRunner, CreateBindsDialogAndRunnerBothWays) {
    RecordingWindow* window = MakeWindow();
    fake::Dialog* dialog = fake::FindDialog("Test");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(window->GetDialog(), dialog->Ref());
    EXPECT_EQ(Dialog_Runner::FromDialog(dialog->Ref()), window);
    EXPECT_EQ(Dialog_Runner::FromItem(dialog->Find(AboutItem::kOk)->Ref()), window);
    BrRect rect{};
    window->GetRect(&rect, true);
    EXPECT_EQ(rect.right, 234 * 3 / 2);
    window->SetSize(100, 50);
    window->GetRect(&rect, true);
    EXPECT_EQ(rect.bottom, 50);
    delete window;
    EXPECT_EQ(H().liveDialogs, 0);
}

// Without a dialog, Run returns 0 and item lookups give null.
TEST_F(DialogRunner, MissingTemplateLeavesTheRunnerWithoutADialog) {
    auto* window = new RecordingWindow(Plugin());
    EXPECT_FALSE(window->Create(Plugin(), "Nothing", 4242));
    EXPECT_EQ(window->GetDialog(), nullptr);
    EXPECT_EQ(window->Run(), 0);
    EXPECT_EQ(window->GetItem(AboutItem::kOk), nullptr);
    delete window;
}

// ModalRunCount counts active runs. The watch is installed when the count leaves 0 and removed
// only when it returns there, so the nested run adds no second install or removal.
TEST_F(DialogRunner, NestedRunsKeepTheWatchUntilTheOuterRunEnds) {
    RecordingWindow* outer = MakeWindow();
    RecordingWindow* inner = MakeWindow();
    H().runScripts.push_back([&](fake::Dialog&) {
        EXPECT_NE(H().watch, nullptr);
        EXPECT_EQ(Dialog_Runner::ModalRunCount(), 1);
        // Pushed from inside the outer script, so it runs during the inner run, while both runs
        // are active.
        H().runScripts.push_back(
            [&](fake::Dialog&) { EXPECT_EQ(Dialog_Runner::ModalRunCount(), 2); });
        inner->Run();
        EXPECT_NE(H().watch, nullptr) << "the inner run's end must not remove the watch";
        EXPECT_EQ(Dialog_Runner::ModalRunCount(), 1);
    });
    outer->Run();
    EXPECT_EQ(H().watch, nullptr);
    EXPECT_EQ(H().watchInstalls, 1);
    EXPECT_EQ(H().watchRemovals, 1);
    EXPECT_EQ(Dialog_Runner::ModalRunCount(), 0);
    delete inner;
    delete outer;
}

TEST_F(DialogRunner, MouseWatchHandsPressesAndDragsToTheTarget) {
    RecordingWindow* window = MakeWindow();
    H().runScripts.push_back([&](fake::Dialog&) {
        // No target: everything passes through untouched.
        EXPECT_EQ(fake::Mouse(BR_MSG_NC_LBUTTON_DOWN, BR_HIT_CLIENT, {1, 2}), 0);
        EXPECT_TRUE(window->calls.empty());
        EXPECT_TRUE(H().cursors.empty());

        Dialog_Runner::SetHookTarget(window);
        struct Step {
            const char* name;
            int32_t code, message, hitTest;
            int32_t answer;
            size_t calls;
            size_t cursors;
        };
        // Each step lists the message, hit test and code, the expected answer (non-zero means the
        // watch took the event), and the running totals of OutsideMouse calls and cursor sets.
        // Non-client moves set the cursor. A client-area press with code 0 is kind 2, and a
        // non-client move while pressed is kind 1. A client button-up clears the press. Caption
        // hits, other codes, client messages and non-client releases pass through with 0.
        const std::array<Step, 9> steps{{
            {"move without press sets the cursor only", 0, BR_MSG_NC_MOUSE_MOVE, BR_HIT_CLIENT, 0,
             0, 1},
            {"caption passes", 0, BR_MSG_NC_LBUTTON_DOWN, BR_HIT_CAPTION, 0, 0, 1},
            {"other codes pass", 3, BR_MSG_NC_LBUTTON_DOWN, BR_HIT_CLIENT, 0, 0, 1},
            {"press is kind 2", 0, BR_MSG_NC_LBUTTON_DOWN, BR_HIT_CLIENT, 1, 1, 2},
            {"drag is kind 1", 0, BR_MSG_NC_MOUSE_MOVE, BR_HIT_NOWHERE, 1, 2, 3},
            {"client messages pass", 0, BR_MSG_MOUSE_MOVE, BR_HIT_CLIENT, 0, 2, 3},
            {"release clears the press", 0, BR_MSG_LBUTTON_UP, BR_HIT_CLIENT, 0, 2, 3},
            {"move after release", 0, BR_MSG_NC_MOUSE_MOVE, BR_HIT_CLIENT, 0, 2, 4},
            {"non-client release passes", 0, BR_MSG_NC_LBUTTON_UP, BR_HIT_CLIENT, 0, 2, 4},
        }};
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            EXPECT_EQ(fake::Mouse(s.message, s.hitTest, {30, 40}, s.code), s.answer);
            EXPECT_EQ(window->calls.size(), s.calls);
            EXPECT_EQ(H().cursors.size(), s.cursors);
        }
        EXPECT_EQ(window->calls[0].kind, 2);
        EXPECT_EQ(window->calls[1].kind, 1);
        EXPECT_EQ(window->calls[1].x, 30);
        EXPECT_EQ(H().cursors.back(), 16100);

        // A target that does not handle the press lets it through.
        window->handles = false;
        EXPECT_EQ(fake::Mouse(BR_MSG_NC_LBUTTON_DOWN, BR_HIT_CLIENT, {0, 0}), 0);
        Dialog_Runner::SetHookTarget(nullptr);
    });
    window->Run();
    delete window;
}

TEST_F(DialogRunner, EndModalNotifierEndsWithTheItemAndHides) {
    RecordingWindow* window = MakeWindow();
    fake::Dialog* dialog = fake::FindDialog("Test");
    // Wires the end-modal notifier to the maker button, so the scripted notify ends the run with
    // that item's id.
    dialog->Find(AboutItem::kMakerButton)->notify = &Dialog_Runner::EndModalNotifier;
    H().runScripts.push_back([](fake::Dialog& d) {
        EXPECT_TRUE(d.shown);
        fake::Notify(*d.Find(AboutItem::kMakerButton));
    });
    EXPECT_EQ(window->Run(), AboutItem::kMakerButton);
    EXPECT_FALSE(dialog->shown);
    delete window;
}

TEST_F(DialogRunner, UpdateControlsSkipsItemsWithoutControls) {
    RecordingWindow* window = MakeWindow();
    auto* ok = new CountingControl(window, AboutItem::kOk);
    auto* button = new CountingControl(window, AboutItem::kMakerButton);
    // The range 0 to 2000 covers both controls. The second range stops below the maker button and,
    // as the unchanged ok count shows, does not reach ok.
    window->UpdateControls(0, 2000);
    EXPECT_EQ(ok->updates, 1);
    EXPECT_EQ(button->updates, 1);
    window->UpdateControls(AboutItem::kCancel, AboutItem::kMakerButton - 1);
    EXPECT_EQ(ok->updates, 1);
    EXPECT_EQ(window->GetControl(AboutItem::kPicture), nullptr);
    EXPECT_EQ(window->GetControl(AboutItem::kOk), ok);
    // Deleting the window frees every block, the bound controls included.
    delete window;
    EXPECT_TRUE(H().liveBlocks.empty()) << "the dialog's destruction deletes bound controls";
}

} // namespace
