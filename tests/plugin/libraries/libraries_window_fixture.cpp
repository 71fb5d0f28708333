/*
 * Provides the libraries-window fixture. SetUp makes Lab picker params and a PickerColorState
 * owned by the fixture. Open registers the install folder, builds a CustomUI over that state and
 * finds its fake dialog. RunWith queues a script before running the window. TearDown closes the
 * window before deleting the state, then checks that no blocks, dialogs or timers remain.
 */
#include "libraries_window_fixture.h"

#include "resources/ResourceIds.h"

void LibrariesWindowTest::SetUp() {
    FakeHostTest::SetUp();
    params = fake::PickerParams(BR_SPACE_LAB, 5000, 0, 0);
    state = new PickerColorState(&params);
}

void LibrariesWindowTest::TearDown() {
    // The window was built over the state, so it is deleted first.
    Close();
    delete state;
    EXPECT_TRUE(H().liveBlocks.empty());
    EXPECT_EQ(H().liveDialogs, 0);
    EXPECT_TRUE(H().timers.empty()) << "a repeat outlived its slider";
    FakeHostTest::TearDown();
}

void LibrariesWindowTest::Open() {
    H().registry[std::to_string(BR_REGISTRY_LOCAL_MACHINE) +
                 "|SOFTWARE\\Adobe\\Photoshop\\9.0\\|ApplicationPath"] = install.Answer();
    window = new CustomUI(state, "Libraries", resources::kLibrariesDialogId);
    dialog = fake::FindDialog("Libraries");
    ASSERT_NE(dialog, nullptr);
}

int32_t LibrariesWindowTest::RunWith(std::function<void(fake::Dialog&)> steps) {
    H().runScripts.push_back(std::move(steps));
    return window->Run();
}

void LibrariesWindowTest::Close() {
    delete window;
    window = nullptr;
    dialog = nullptr;
}

std::vector<fake::DrawOp> LibrariesWindowTest::DrawingOf(int32_t id) {
    // Draw operations are cleared first, so only this item's drawing is returned.
    H().drawOps.clear();
    fake::Draw(ItemOf(id));
    return H().drawOps;
}

bool LibrariesWindowTest::Press(int32_t id, int32_t x, int32_t y, int32_t action) {
    return fake::Track(ItemOf(id), action, BrPoint{x, y});
}
