// The libraries window on the fake host, over an install folder of the
// test's own books.
#pragma once

#include "FakeHostTest.h"
#include "books_folder_fixture.h"

#include "host/PickerParams.h"
#include "libraries/CustomUI.h"
#include "libraries/QbColorbook.h"

#include <functional>

class LibrariesWindowTest : public FakeHostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Points the host's registry at the install folder, then builds the window.
    void Open();
    // Runs the window modally with the steps as the run's script; answers
    // the id that ended it.
    int32_t RunWith(std::function<void(fake::Dialog&)> steps);
    // Deletes the window as the pick does when it ends.
    void Close();

    fake::Item& ItemOf(int32_t id) { return *dialog->Find(id); }
    QbColorbook& Book() { return *window->CurrentBook(); }
    Book_Index Selection() { return Book().Selection(); }
    // The draw calls of one drawing of the item.
    std::vector<fake::DrawOp> DrawingOf(int32_t id);
    bool Press(int32_t id, int32_t x, int32_t y, int32_t action = BR_ADM_ACTION_BUTTON_PRESSED);

    fixtures::InstallFolder install;
    BrPickerParams params{};
    PickerColorState* state = nullptr;
    CustomUI* window = nullptr;
    fake::Dialog* dialog = nullptr;
};
