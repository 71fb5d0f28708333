/*
 * Calls the plug-in entry through the fake host from end to end. It covers the creation checks on
 * host name, version and signature, the about and pick selectors, and what a pick writes back
 * after OK, Cancel or a screen sample. It also covers the switch to the libraries dialog and back,
 * alerts for failures inside a pick, and a sweep that refuses each allocation in turn. After each
 * call, ExpectNothingLeft requires every block, dialog, mouse watch, descriptor and global suite
 * to be given back, and the current basic suite to be cleared.
 */
#include "FakeHostTest.h"
#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"

#include <array>
#include <string>

namespace {

class PluginMainTest : public FakeHostTest {
protected:
    // Net acquisitions of the suites the plug-in object releases.
    void ExpectGlobalSuitesBalanced() {
        // Each of these suites must be released as often as it was acquired during the call.
        for (const char* name :
             {BR_PROPERTY_SUITE, BR_FILE_LIST_SUITE, BR_DESCRIPTOR_REGISTRY_SUITE,
              BR_ACTION_DESCRIPTOR_SUITE, BR_PLATFORM_SUITE}) {
            EXPECT_EQ(H().acquired[name], 0) << name;
        }
    }
    void ExpectNothingLeft() {
        EXPECT_TRUE(H().liveBlocks.empty()) << H().liveBlocks.size() << " live blocks";
        EXPECT_EQ(H().liveDialogs, 0);
        EXPECT_EQ(H().watch, nullptr);
        EXPECT_EQ(host::CurrentBasicSuite(), nullptr);
        EXPECT_TRUE(H().liveDescriptors.empty());
        ExpectGlobalSuitesBalanced();
    }
    // The script notifies the item and requires that the notification ended the run with that
    // item's id. A failed ASSERT leaves only the lambda.
    static std::function<void(fake::Dialog&)> EndWith(int32_t id) {
        return [id](fake::Dialog& dialog) {
            fake::Item* item = dialog.Find(id);
            ASSERT_NE(item, nullptr);
            fake::Notify(*item);
            EXPECT_EQ(dialog.endIds.back(), id);
        };
    }
};

TEST_F(PluginMainTest, CreationChecks) {
    struct Case {
        const char* name;
        int16_t selector;
        const char* moduleFileName;
        int32_t version;
        bool versionReadable;
        bool signature;
        int16_t result;
    };
    const char* full = "C:\\Adobe\\Photoshop.exe";
    const char* elements = "C:\\Adobe\\PhotoshopElementsEditor.exe";
    // Versions are the major number shifted left 16 bits, with the minor below, so 8.0.1 passes
    // and 7.2 fails. The module name must match exactly. Every failing check answers -30900. The
    // signature is checked for selector 2 as well, which otherwise does nothing and answers 0.
    const std::array<Case, 11> cases{{
        {"full editor 9", 1, full, 9 << 16, true, true, 0},
        {"full editor 8.0.1", 1, full, 8 << 16 | 1, true, true, 0},
        {"full editor 7 too old", 1, full, 7 << 16 | 0x0200, true, true, -30900},
        {"elements 4", 1, elements, 4 << 16, true, true, 0},
        {"elements 3 too old", 1, elements, 3 << 16, true, true, -30900},
        {"name differs in case", 1, "C:\\Adobe\\photoshop.EXE", 9 << 16, true, true, -30900},
        {"another program", 1, "C:\\Tools\\paint.exe", 9 << 16, true, true, -30900},
        {"version cannot be read", 1, full, 9 << 16, false, true, -30900},
        {"pick without signature", 1, full, 9 << 16, true, false, -30900},
        {"other selector without signature", 2, full, 9 << 16, true, false, -30900},
        {"other selector does nothing", 2, full, 9 << 16, true, true, 0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake::Reset();
        H().moduleFileName = c.moduleFileName;
        H().version = c.version;
        H().versionReadable = c.versionReadable;
        BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0x1234, 0x5678, 0x9ABC);
        // Any other four-character signature fails the check.
        if (!c.signature) params.hostSignature = BR_FOURCC('8', 'B', 'I', 'X');
        EXPECT_EQ(fake::CallPluginMain(c.selector, &params), c.result);
        ExpectNothingLeft();
    }
}

TEST_F(PluginMainTest, AboutNeedsNoSignatureButChecksTheHost) {
    BrAboutParams about = fake::AboutParams();
    // The about selector runs with the default about block, with no signature check, and shows the
    // box once.
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_ABOUT, &about), 0);
    EXPECT_EQ(fake::FindDialog("About Brindel")->runs, 1);
    ExpectNothingLeft();

    H().moduleFileName = "C:\\Adobe\\Photoshop.exe";
    H().version = 7 << 16;
    // An unsupported host version refuses the about selector even when no parameter block is
    // given.
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_ABOUT, &about), -30900);
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_ABOUT, nullptr), -30900);
    ExpectNothingLeft();
}

// A nonzero slot on entry is refused with -50, and the slot is zeroed.
TEST_F(PluginMainTest, SlotFromAnEarlierLoadIsRefused) {
    BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0, 0, 0);
    intptr_t slot = 0x1234;
    int16_t result = 0;
    PluginMain(BR_SELECTOR_PICK, &params, &slot, &result);
    EXPECT_EQ(result, -50);
    EXPECT_EQ(slot, 0);
    ExpectNothingLeft();
}

// Ending with item 1 writes the colour at 8 bits: 0x1234 becomes 0x1212 and 0x00FF becomes 0. The
// result space is overwritten from 99 with RGB.
TEST_F(PluginMainTest, OkWritesTheColourBackAtEightBits) {
    H().runScripts.push_back(EndWith(1));
    BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0x1234, 0xFFFF, 0x00FF, 0x4321);
    params.resultSpace = 99;
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
    EXPECT_EQ(params.resultSpace, BR_SPACE_RGB);
    EXPECT_EQ(params.colour[0], 0x1212);
    EXPECT_EQ(params.colour[1], 0xFFFF);
    EXPECT_EQ(params.colour[2], 0x0000);
    EXPECT_TRUE(H().alerts.empty());
    ExpectNothingLeft();
}

// Ending with item 2 writes the incoming colour back in its own space after a decode and encode.
// So HSB hue 32768 returns as 32767, and Lab a -12850 clamps to -12800.
TEST_F(PluginMainTest, CancelWritesTheIncomingColourInTheSourceSpace) {
    struct Case {
        const char* name;
        int16_t space;
        std::array<uint16_t, 4> in, out;
    };
    const std::array<Case, 3> cases{{
        {"rgb", BR_SPACE_RGB, {0x1234, 0xABCD, 0x00FF, 0}, {0x1212, 0xABAB, 0x0000, 0}},
        {"lab a clamps",
         BR_SPACE_LAB,
         {5000, static_cast<uint16_t>(-12850), 12700, 0},
         {5000, static_cast<uint16_t>(-12800), 12700, 0}},
        {"hsb", BR_SPACE_HSB, {32768, 0x8000, 0xFFFF, 0}, {32767, 0x8080, 0xFFFF, 0}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake::Reset();
        H().runScripts.push_back(EndWith(2));
        BrPickerParams params = fake::PickerParams(c.space, c.in[0], c.in[1], c.in[2], c.in[3]);
        EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
        EXPECT_EQ(params.resultSpace, c.space);
        EXPECT_EQ((std::array<uint16_t, 4>{params.colour[0], params.colour[1], params.colour[2],
                                           params.colour[3]}),
                  c.out);
        ExpectNothingLeft();
    }
}

// During the run the mouse watch must exist. A non-client button-down over the client area answers
// 1, the button-up answers 0, and the screen pixel is sampled. The source was Lab, but the result
// space is RGB and the sampled bytes are widened by 257.
TEST_F(PluginMainTest, ScreenColourTakenDuringTheRunIsReturnedInItsSpace) {
    H().screenPixel[0] = 10;
    H().screenPixel[1] = 200;
    H().screenPixel[2] = 130;
    H().runScripts.push_back([](fake::Dialog& dialog) {
        ASSERT_NE(fake::host().watch, nullptr);
        EXPECT_EQ(fake::Mouse(BR_MSG_NC_LBUTTON_DOWN, BR_HIT_CLIENT, {500, 500}), 1);
        EXPECT_EQ(fake::Mouse(BR_MSG_LBUTTON_UP, BR_HIT_CLIENT, {500, 500}), 0);
        dialog.endIds.back() = 1;
    });
    BrPickerParams params = fake::PickerParams(BR_SPACE_LAB, 5000, 0, 0);
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
    EXPECT_EQ(params.resultSpace, BR_SPACE_RGB);
    EXPECT_EQ(params.colour[0], 10 * 257);
    EXPECT_EQ(params.colour[1], 200 * 257);
    EXPECT_EQ(params.colour[2], 130 * 257);
    ExpectNothingLeft();
}

// The scripts run in order: the picker ends on the libraries item, the libraries dialog ends on
// the picker item, and the picker then ends with OK. So the picker runs twice and 0x8000 returns
// as 0x8080.
TEST_F(PluginMainTest, ColorLibrariesSwitchReturnsToThePicker) {
    H().runScripts.push_back(EndWith(PickerItem::kColorLibraries));
    H().runScripts.push_back(EndWith(LibrariesItem::kPicker));
    H().runScripts.push_back(EndWith(1));
    BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0x8000, 0, 0);
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
    EXPECT_EQ(fake::FindDialog("Brindel")->runs, 2);
    EXPECT_EQ(params.colour[0], 0x8080);
    ExpectNothingLeft();
}

TEST_F(PluginMainTest, FailuresInThePickLoopAlertAndReportSuccess) {
    // A missing dialog suite fails inside the pick. That gives exactly one alert and a result of
    // 0, and the block holds the incoming colour at 8 bits.
    H().missingSuites.insert(BR_ADM_DIALOG_SUITE);
    BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0x1234, 0, 0);
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
    ASSERT_EQ(H().alerts.size(), 1u);
    EXPECT_EQ(H().alerts[0], "An unknown error has occured");
    // The block still answers a valid colour: the incoming one.
    EXPECT_EQ(params.resultSpace, BR_SPACE_RGB);
    EXPECT_EQ(params.colour[0], 0x1212);
    ExpectNothingLeft();
}

TEST_F(PluginMainTest, AHostWithoutTheBasicSuiteStillEndsThePickNormally) {
    // Neither the pending-error query nor the alert can be made: the second
    // failure stays inside the pick.
    H().missingSuites.insert(BR_ADM_BASIC_SUITE);
    // The pick still answers 0 with no alert, and the block's result space is still set.
    BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0x1234, 0, 0);
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
    EXPECT_TRUE(H().alerts.empty());
    EXPECT_EQ(params.resultSpace, BR_SPACE_RGB);
    ExpectNothingLeft();
}

TEST_F(PluginMainTest, PendingHostErrorIsAlerted) {
    // A pending host error makes the failure alert use the other wording.
    H().pendingError = 5;
    BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0, 0, 0);
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
    ASSERT_EQ(H().alerts.size(), 1u);
    EXPECT_EQ(H().alerts[0], "An error has occured");
}

// Every allocation point, the way SQLite tests them: refuse the N-th block
// for N = 1, 2, ... until the call succeeds untouched.
TEST_F(PluginMainTest, EveryRefusedAllocationEndsCleanly) {
    // Each pass resets the fake host and refuses the n-th allocation. The sweep ends once fewer
    // than n allocations were made, meaning nothing was refused, and that call must succeed with
    // no alert. The cap of 200 ends a sweep that never succeeds, so the EXPECT after the loop
    // reports it.
    for (int16_t selector : {BR_SELECTOR_ABOUT, BR_SELECTOR_PICK}) {
        bool succeeded = false;
        int64_t refusals = 0;
        for (int64_t n = 1; n < 200 && !succeeded; ++n) {
            SCOPED_TRACE(testing::Message()
                         << "selector " << selector << " refusing allocation " << n);
            fake::Reset();
            H().failAllocationAt = n;
            BrPickerParams pick = fake::PickerParams(BR_SPACE_RGB, 0x1234, 0, 0);
            BrAboutParams about = fake::AboutParams();
            void* params = selector == BR_SELECTOR_ABOUT ? static_cast<void*>(&about) : &pick;
            const int16_t result = fake::CallPluginMain(selector, params);
            ExpectNothingLeft();
            if (H().allocations < n) {
                EXPECT_EQ(result, 0);
                EXPECT_TRUE(H().alerts.empty());
                succeeded = true;
            } else if (result == 0) {
                // Refused inside the pick loop: reported, and the block holds
                // the incoming colour.
                ASSERT_EQ(selector, BR_SELECTOR_PICK);
                ASSERT_EQ(H().alerts.size(), 1u);
                EXPECT_EQ(pick.colour[0], 0x1212);
            } else {
                EXPECT_EQ(result, -108);
            }
            if (!succeeded) ++refusals;
        }
        EXPECT_TRUE(succeeded);
        // The object, and for a pick its colour state, incoming colour,
        // window and two triangles: every one was refused once.
        EXPECT_GE(refusals, selector == BR_SELECTOR_ABOUT ? 2 : 6);
    }
}

} // namespace
