// The pick's switch to the libraries window and back: the colour is written
// to the host before and after, and each way out of the window ends the
// pick as it should.
#include "FakeHostTest.h"
#include "books_folder_fixture.h"

#include "colour/ColorRecord.h"
#include "host/HostColourCodec.h"
#include "picker/BrindelUI.h"
#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"

#include <array>

namespace {

using fixtures::CodedBook;

class LibrariesSwitch : public FakeHostTest {
protected:
    void SetUp() override {
        FakeHostTest::SetUp();
        H().registry[std::to_string(BR_REGISTRY_LOCAL_MACHINE) +
                     "|SOFTWARE\\Adobe\\Photoshop\\9.0\\|ApplicationPath"] = install.Answer();
    }
    void TearDown() override {
        EXPECT_TRUE(H().liveBlocks.empty()) << H().liveBlocks.size() << " live blocks";
        EXPECT_EQ(H().liveDialogs, 0);
        EXPECT_TRUE(H().timers.empty());
        FakeHostTest::TearDown();
    }
    static std::function<void(fake::Dialog&)> EndWith(int32_t id) {
        return [id](fake::Dialog& dialog) { fake::Notify(*dialog.Find(id)); };
    }
    // The host's form of a record in its own space.
    static std::array<uint16_t, 4> Host(const ColorRecord& colour) {
        std::array<uint16_t, 4> out{};
        host::EncodeHostColour(static_cast<int16_t>(colour.Space()), colour.Components(),
                               out.data());
        return out;
    }
    static std::array<uint16_t, 4> Written(const BrPickerParams& params) {
        return {params.colour[0], params.colour[1], params.colour[2], params.colour[3]};
    }

    fixtures::InstallFolder install;
};

TEST_F(LibrariesSwitch, EachWayOutOfTheWindowEndsThePickAsItShould) {
    install.Write("a.acb", CodedBook("Codes", 40, 8));
    // Entry 12 of the coded book, selected by typing its code.
    const ColorRecord twelve(kLabSpace, 12, 128, 116);
    struct Case {
        const char* name;
        int32_t libraryEnd;
        int32_t pickerRuns;
        int16_t resultSpace;
        std::array<uint16_t, 4> colour;
    };
    const BrPickerParams incoming = fake::PickerParams(BR_SPACE_RGB, 0x1234, 0x5678, 0x9ABC);
    const std::array<Case, 3> cases{{
        {"Picker, then OK in the picker", LibrariesItem::kPicker, 2, BR_SPACE_LAB, Host(twelve)},
        {"OK in the libraries window", LibrariesItem::kOk, 1, BR_SPACE_LAB, Host(twelve)},
        {"Cancel in the libraries window",
         LibrariesItem::kCancel,
         1,
         BR_SPACE_RGB,
         {0x1212, 0x5656, 0x9A9A, 0}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        H().dialogs.clear();
        BrPickerParams params = incoming;
        params.resultSpace = -1;
        H().runScripts.push_back(EndWith(PickerItem::kColorLibraries));
        H().runScripts.push_back([&](fake::Dialog& d) {
            // The colour was written back before the window opened.
            EXPECT_EQ(params.resultSpace, BR_SPACE_RGB);
            EXPECT_TRUE(fake::Key(d, '1'));
            EXPECT_TRUE(fake::Key(d, '2'));
            fake::Notify(*d.Find(c.libraryEnd));
        });
        if (c.pickerRuns == 2) H().runScripts.push_back(EndWith(PickerItem::kOk));
        EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
        EXPECT_EQ(fake::FindDialog("Brindel")->runs, c.pickerRuns);
        EXPECT_EQ(fake::FindDialog("Libraries")->runs, 1);
        EXPECT_EQ(params.resultSpace, c.resultSpace);
        EXPECT_EQ(Written(params), c.colour);
        EXPECT_TRUE(H().runScripts.empty());
    }
}

// An HVC colour goes to the host in the source space when the picker hands
// over, and as RGB when the libraries window ends with it unchanged.
TEST_F(LibrariesSwitch, AnHvcColourIsWrittenInTheSourceSpaceThenAsRgb) {
    const ColorRecord hvc(PackColor(100, 128, 20));
    std::array<uint16_t, 4> rgb{};
    H().runScripts.push_back([&](fake::Dialog& d) {
        dynamic_cast<BrindelUI*>(Dialog_Runner::FromDialog(d.Ref()))
            ->SetCurrentColor(hvc, ColorChangeFlags::None());
        rgb = Host(hvc.InSpace(kRGBSpace));
        fake::Notify(*d.Find(PickerItem::kColorLibraries));
    });
    BrPickerParams params = fake::PickerParams(BR_SPACE_HSB, 0, 0, 0);
    H().runScripts.push_back([&](fake::Dialog& d) {
        EXPECT_EQ(params.resultSpace, BR_SPACE_HSB);
        fake::Notify(*d.Find(LibrariesItem::kOk));
    });
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
    EXPECT_EQ(params.resultSpace, BR_SPACE_RGB);
    EXPECT_EQ(Written(params), rgb);
}

} // namespace
