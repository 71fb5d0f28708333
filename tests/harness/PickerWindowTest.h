// A GoogleTest fixture with the picker window open on the fake host over
// the real colour services, for each test. Leaving a test must give back
// every host block and dialog.
#pragma once

#include "FakeHostTest.h"
#include "PickerWindowParts.h"
#include "RealColourTest.h"

class PickerWindowTest : public RealColourTest<FakeHostTest>, protected PickerWindowParts {
protected:
    // A suite that needs another incoming colour passes it here.
    explicit PickerWindowTest(const BrPickerParams& incoming = DefaultIncoming())
        : incoming_(incoming) {}

    void SetUp() override {
        RealColourTest::SetUp();
        ASSERT_TRUE(Open(incoming_));
    }
    void TearDown() override {
        Close();
        EXPECT_TRUE(H().liveBlocks.empty());
        EXPECT_EQ(H().liveDialogs, 0);
        RealColourTest::TearDown();
    }

private:
    BrPickerParams incoming_;
};
