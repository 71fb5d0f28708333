// The fake host with a window of the test's type on the picker's dialog; the
// test binds the controls it needs. Leaving a test must give back every host
// block.
#pragma once

#include "FakeHostTest.h"
#include "resources/ResourceIds.h"
#include "ui/Dialog_Runner.h"

template <class Window = Dialog_Runner> class PickerDialogTest : public FakeHostTest {
protected:
    void SetUp() override {
        FakeHostTest::SetUp();
        window = new Window(reinterpret_cast<BrPluginRef>(&H()));
        ASSERT_TRUE(window->Create(nullptr, "Picker", resources::kPickerDialogId));
        dialog = fake::FindDialog("Picker");
    }
    void TearDown() override {
        delete window;
        EXPECT_TRUE(H().liveBlocks.empty());
        FakeHostTest::TearDown();
    }
    fake::Item& ItemOf(int32_t id) { return *dialog->Find(id); }

    Window* window = nullptr;
    fake::Dialog* dialog = nullptr;
};
