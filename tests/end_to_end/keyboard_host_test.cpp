// The picker and the libraries window used from the keyboard alone, through
// the host's key steps: the current channel's field focused at opening, the
// channel buttons as one Tab stop steered by the arrows, the colour field
// and slider stepped by the arrows, and the libraries window's pop-up and
// buttons reached by Tab.
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"

#include <QColor>
#include <QImage>

namespace brtest {
namespace {

std::string Id(int32_t item) { return std::to_string(item); }

std::string Expect(int32_t item, const std::string& field, const std::string& value) {
    return "expect " + Id(item) + " " + field + " " + value + "\n";
}

std::string Focused(int32_t item) { return Expect(item, "focused", "1"); }

using KeyboardHostTest = PluginRunTest;

// Typing at once replaces the selected text of the current channel's field;
// the channel chosen last time is the current one at the next opening.
TEST_F(KeyboardHostTest, TypingAtOnceSetsTheCurrentChannelsField) {
    HostRun run = Run("pick", {"--rgb", "255,0,0"},
                      "wait Brindel\n" + Focused(PickerItem::kHsbHueField) +
                          "key 1\nkey 2\nkey 0\nkey Return\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.out, "hsb 120,100,100 #00FF00\n");

    run = Run("pick", {"--rgb", "10,20,30"},
              "wait Brindel\nclick " + Id(PickerItem::kBlueRadio) + "\n" +
                  steps::Click(PickerItem::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    run = Run("pick", {"--rgb", "10,20,30"},
              "wait Brindel\n" + Focused(PickerItem::kBlueField) + "key 9\nkey Return\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.out, "rgb 10,20,9 #0A1409\n");
}

// The arrows move the choice through the twelve buttons, wrapping at the
// ends, and the plug-in switches the channel with it; Tab leaves the group
// and Shift+Tab comes back to the chosen button, not the last one.
TEST_F(KeyboardHostTest, ChannelButtonsAreOneTabStopSteeredByArrows) {
    const HostRun run =
        Run("pick", {"--rgb", "10,20,30"},
            "wait Brindel\nclick " + Id(PickerItem::kRedRadio) + "\nkey Down\n" +
                Expect(PickerItem::kGreenRadio, "value", "1") +
                Expect(PickerItem::kRedRadio, "value", "0") + Focused(PickerItem::kGreenRadio) +
                "key Tab\n" + Focused(PickerItem::kOnlyWebColors) + "key Shift+Tab\n" +
                Focused(PickerItem::kGreenRadio) + "key Up\nkey Up\nkey Up\nkey Left\n" +
                Expect(PickerItem::kHsbHueRadio, "value", "1") + "key Left\n" +
                Expect(PickerItem::kHvcChromaRadio, "value", "1") + "key Right\n" +
                Expect(PickerItem::kHsbHueRadio, "value", "1") + steps::Click(PickerItem::kOk));
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
}

// With the red channel the field spans blue (across) and green (up); the
// slider runs along red. Arrows step by one, Shift by ten, Home and End go
// to the slider's ends, each committed as a drag is; Return still confirms.
TEST_F(KeyboardHostTest, ColourFieldAndSliderStepWithTheArrows) {
    const std::string fieldShot = (folder_ / "field.png").string();
    const std::string sliderShot = (folder_ / "slider.png").string();
    const HostRun run =
        Run("pick", {"--rgb", "100,100,100"},
            "wait Brindel\nprint " + Id(PickerItem::kColorField) + "\nprint " +
                Id(PickerItem::kChannelSlider) + "\nclick " + Id(PickerItem::kRedRadio) +
                "\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n" + Focused(PickerItem::kColorField) +
                "key Right\n" + Expect(PickerItem::kBlueField, "text", "101") + "key Shift+Up\n" +
                Expect(PickerItem::kGreenField, "text", "110") + "screenshot " + fieldShot +
                "\nkey Tab\n" + Focused(PickerItem::kChannelSlider) + "key Up\n" +
                Expect(PickerItem::kRedField, "text", "101") + "key Shift+Down\n" +
                Expect(PickerItem::kRedField, "text", "91") + "screenshot " + sliderShot +
                "\nkey Home\n" + Expect(PickerItem::kRedField, "text", "255") + "key End\n" +
                Expect(PickerItem::kRedField, "text", "0") + "key Return\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_TRUE(run.OutContains("rgb 0,110,101 #006E65")) << run.out;

    // The focus frame lies along the focused control's edge only.
    const QImage field(QString::fromStdString(fieldShot));
    const QImage slider(QString::fromStdString(sliderShot));
    ASSERT_FALSE(field.isNull());
    ASSERT_FALSE(slider.isNull());
    for (const int32_t item : {PickerItem::kColorField, PickerItem::kChannelSlider}) {
        SCOPED_TRACE(item);
        const QRect bounds = ItemBounds(run, item);
        ASSERT_FALSE(bounds.isEmpty());
        const QPoint edge = bounds.topLeft() + QPoint(1, bounds.height() / 2);
        const QImage& focused = item == PickerItem::kColorField ? field : slider;
        const QImage& unfocused = item == PickerItem::kColorField ? slider : field;
        EXPECT_NE(focused.pixelColor(edge), unfocused.pixelColor(edge));
    }
}

// The libraries window's list takes the arrows and typed codes; Tab runs
// from OK through the buttons and the book pop-up round to OK again, and
// Space presses the focused button.
TEST_F(KeyboardHostTest, LibrariesWindowButtonsAndBookPopupAreReachedByTab) {
    const HostRun run =
        Run("pick", {"--rgb", "10,20,30"},
            "wait Brindel\nclick " + Id(PickerItem::kColorLibraries) + "\nwait Libraries\n" +
                Focused(LibrariesItem::kOk) + "key Tab\n" + Focused(LibrariesItem::kCancel) +
                "key Tab\n" + Focused(LibrariesItem::kPicker) + "key Tab\n" +
                Focused(LibrariesItem::kBookPopup) + "key Tab\n" + Focused(LibrariesItem::kOk) +
                "key Shift+Tab\n" + Focused(LibrariesItem::kBookPopup) + "key Shift+Tab\n" +
                Focused(LibrariesItem::kPicker) + "key Space\nwait Brindel\n" +
                steps::Click(PickerItem::kCancel));
    ASSERT_EQ(run.exitCode, 1) << run.err << run.out;
}

} // namespace
} // namespace brtest
