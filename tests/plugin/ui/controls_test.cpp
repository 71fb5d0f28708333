/*
 * Exercises the dialog control layer against the fake host. A control binds to its dialog item
 * when constructed, refuses a second binding or a missing item, is deleted by the dialog when the
 * dialog is destroyed, and keeps exceptions from its draw, track and notify procedures away from
 * the host. The tests then cover the hex text field's parsing and formatting, the disclosure
 * triangle's drawing, the icon, the check box, the radio group's selection and refusal rules, and
 * the bitmap copy through a display callback. Probe counts calls and can throw, and Channels
 * refuses one chosen id. gDeleted counts Probe destructions and is reset in SetUp.
 */
#include "PickerDialogTest.h"
#include "resources/PickerItems.h"

#include "ui/Check_Box_Handler.h"
#include "ui/Copy_Bit_Map.h"
#include "ui/Custom_Draw_Control.h"
#include "ui/Dialog_Runner.h"
#include "ui/Disclosure_Triangle.h"
#include "ui/QbIcon.h"
#include "ui/Radio_Button_Group.h"
#include "ui/Raw_Text_Display.h"

#include <array>
#include <stdexcept>

namespace {

// A global, because Probe's destructor has no access to the fixture.
int gDeleted = 0;

// A drawn control whose every procedure can be made to throw.
class Probe : public Custom_Draw_Control {
public:
    Probe(Dialog_Runner* window, int32_t id) : Custom_Draw_Control(window, id) {}
    ~Probe() override { ++gDeleted; }
    // The three procedures throw different types (a standard exception, an int, a uint32_t), so
    // the test shows each path catches any type.
    void Draw(BrADMDrawerRef) override {
        ++draws;
        if (fail) throw std::runtime_error("draw");
    }
    bool Track(BrADMTrackerRef) override {
        if (fail) throw 5;
        return true;
    }
    void Notify(BrADMNotifierRef) override {
        ++notifies;
        if (fail) throw static_cast<uint32_t>(7);
    }
    // Exposes the protected Unbind, so a test can detach a control that it keeps alive.
    void Detach() { Unbind(); }
    bool fail = false;
    int draws = 0, notifies = 0;
};

// A radio group that refuses exactly one id. The default of -1 matches no item.
class Channels : public Radio_Button_Group {
public:
    Channels(Dialog_Runner* window, int32_t first, int32_t last)
        : Radio_Button_Group(window, first, last) {}
    bool CanSelect(int32_t id) override { return id != refused; }
    int32_t refused = -1;
};

class Controls : public PickerDialogTest<> {
protected:
    void SetUp() override {
        gDeleted = 0;
        PickerDialogTest::SetUp();
    }
};

// The throw comes from the base constructor, for both a duplicate binding and the unknown item
// 4242.
TEST_F(Controls, BindingTwiceOrToNoItemThrowsParm) {
    new Probe(window, PickerItem::kColorField);
    try {
        new Probe(window, PickerItem::kColorField);
        FAIL();
    } catch (uint32_t code) {
        EXPECT_EQ(code, 0x5041524Du);
    }
    EXPECT_THROW(new Probe(window, 4242), uint32_t);
    EXPECT_EQ(gDeleted, 0) << "a refused binding frees its block without a destructor";
}

// Unbinding clears the item's user data and its track and draw procedures. The dialog then deletes
// only the two probes still bound, and the detached one counts once more when it is deleted by
// hand.
TEST_F(Controls, DestroyingTheDialogDeletesBoundControlsOnce) {
    new Probe(window, PickerItem::kColorField);
    new Probe(window, PickerItem::kChannelSlider);
    Probe* detached = new Probe(window, PickerItem::kSelectedColor);
    detached->Detach();
    EXPECT_EQ(ItemOf(PickerItem::kSelectedColor).userData, nullptr);
    EXPECT_EQ(ItemOf(PickerItem::kSelectedColor).track, nullptr);
    EXPECT_EQ(ItemOf(PickerItem::kSelectedColor).draw, nullptr)
        << "drawn items lose their draw procedure first";
    delete window;
    window = nullptr;
    EXPECT_EQ(gDeleted, 2);
    delete detached;
    EXPECT_EQ(gDeleted, 3);
}

// The throwing track answers false, and the throwing notify still counted its call. Across all
// three throwing procedures, only one debug line is logged.
TEST_F(Controls, ProceduresNeverLetExceptionsReachTheHost) {
    Probe* probe = new Probe(window, PickerItem::kColorField);
    probe->fail = true;
    EXPECT_FALSE(
        fake::Track(ItemOf(PickerItem::kColorField), BR_ADM_ACTION_BUTTON_PRESSED, {0, 0}));
    fake::Notify(ItemOf(PickerItem::kColorField));
    EXPECT_EQ(probe->notifies, 1);
    fake::Draw(ItemOf(PickerItem::kColorField));
    ASSERT_EQ(H().debugLines.size(), 1u);
    EXPECT_EQ(H().debugLines[0], "runaway exception caught!\n");
    // Text selection changes never reach the control; hidden items are not drawn.
    fake::Notify(ItemOf(PickerItem::kColorField), BR_ADM_TEXT_SELECTION_CHANGED);
    EXPECT_EQ(probe->notifies, 1);
    ItemOf(PickerItem::kColorField).visible = false;
    fake::Draw(ItemOf(PickerItem::kColorField));
    EXPECT_EQ(probe->draws, 1);
}

// The text is read as hex into red, green and blue from the right, so "10" is blue 16 and "100000"
// is red 16. A seventh digit gives the same result as its first six, and text that is not hex
// gives black.
TEST_F(Controls, HexFieldReadsWhatWasTyped) {
    struct Case {
        const char* typed;
        int red, green, blue;
    };
    const std::array<Case, 6> cases{{
        {"1", 0, 0, 1},
        {"10", 0, 0, 16},
        {"100000", 16, 0, 0},
        {"1000000", 16, 0, 0},
        {"ZZ", 0, 0, 0},
        {"ff7f00", 255, 127, 0},
    }};
    // The starting colour 1, 2, 3 is replaced by each case's notification.
    auto* hex = new Raw_Text_Display(window, PickerItem::kHexField, 1, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ItemOf(PickerItem::kHexField).text = c.typed;
        fake::Notify(ItemOf(PickerItem::kHexField));
        EXPECT_EQ(hex->Values().red, c.red);
        EXPECT_EQ(hex->Values().green, c.green);
        EXPECT_EQ(hex->Values().blue, c.blue);
    }
}

// The field shows its colour as six uppercase digits. Intermediate edits are ignored, and a
// committed empty text reads as black and is rewritten. A key stroke passes to the default tracker
// once and reads the text at once, and Update reformats it in uppercase.
TEST_F(Controls, HexFieldShowsSixDigitsAndKeepsChanges) {
    auto* hex = new Raw_Text_Display(window, PickerItem::kHexField, 255, 0, 16);
    EXPECT_EQ(ItemOf(PickerItem::kHexField).text, "FF0010");
    EXPECT_EQ(ItemOf(PickerItem::kHexField).maxTextLength, 6);
    ItemOf(PickerItem::kHexField).text = "FF0010";
    fake::Notify(ItemOf(PickerItem::kHexField));
    EXPECT_EQ(hex->Values().red, 255);
    ItemOf(PickerItem::kHexField).text = "";
    fake::Notify(ItemOf(PickerItem::kHexField), BR_ADM_INTERMEDIATE_CHANGED);
    EXPECT_EQ(hex->Values().red, 255) << "only user changes are read";
    fake::Notify(ItemOf(PickerItem::kHexField));
    EXPECT_EQ(hex->Values().red, 0);
    EXPECT_EQ(ItemOf(PickerItem::kHexField).text, "000000")
        << "a committed text that is not six digits shows the colour it gave";
    ItemOf(PickerItem::kHexField).text = "00ff7f";
    EXPECT_TRUE(fake::Track(ItemOf(PickerItem::kHexField), BR_ADM_ACTION_KEY_STROKE, {0, 0}));
    EXPECT_EQ(ItemOf(PickerItem::kHexField).defaultTracks, 1);
    EXPECT_EQ(hex->Values().green, 255);
    EXPECT_EQ(hex->Values().blue, 127);
    hex->Update();
    EXPECT_EQ(ItemOf(PickerItem::kHexField).text, "00FF7F");
}

// Each draw clears, sets colour 0 when enabled or 7 when disabled, then draws the arrow for the
// open state; disabling changes only the colour.
TEST_F(Controls, DisclosureTriangleDrawsItsStateInItsColour) {
    auto* triangle = new Disclosure_Triangle(window, PickerItem::kPaletteSectionBar, nullptr);
    struct Case {
        bool enabled, open;
        const char* colour;
        const char* arrow;
    };
    const std::array<Case, 3> cases{{
        {true, true, "setColor 0", "drawOpenArrow"},
        {true, false, "setColor 0", "drawClosedArrow"},
        {false, true, "setColor 7", "drawOpenArrow"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow);
        H().drawing.clear();
        triangle->Enable(c.enabled);
        triangle->SetOpen(c.open);
        fake::Draw(ItemOf(PickerItem::kPaletteSectionBar));
        EXPECT_EQ(H().drawing, (std::vector<std::string>{"clear", c.colour, c.arrow}));
    }
    // Releases outside the item and presses never call the handler (none
    // here: it would need the picker window); they are always handled.
    EXPECT_TRUE(fake::Track(ItemOf(PickerItem::kPaletteSectionBar), BR_ADM_ACTION_BUTTON_RELEASED,
                            {-1, 2}));
    EXPECT_TRUE(
        fake::Track(ItemOf(PickerItem::kPaletteSectionBar), BR_ADM_ACTION_BUTTON_PRESSED, {2, 2}));
}

// Both edges are inclusive: for this rect, the point's first coordinate may reach 20 and its
// second runs from 0 to 10, so 21 or -1 falls outside.
TEST_F(Controls, ReleaseInsideIncludesTheEdges) {
    const BrRect local{0, 0, 10, 20};
    EXPECT_TRUE(ReleasedInside(local, {0, 0}));
    EXPECT_TRUE(ReleasedInside(local, {20, 10}));
    EXPECT_FALSE(ReleasedInside(local, {21, 10}));
    EXPECT_FALSE(ReleasedInside(local, {5, -1}));
}

// The icon draws through the host's default draw procedure exactly once.
TEST_F(Controls, IconDrawsItsPicture) {
    new QbIcon(window, PickerItem::kFirstSortIcon);
    fake::Draw(ItemOf(PickerItem::kFirstSortIcon));
    EXPECT_EQ(ItemOf(PickerItem::kFirstSortIcon).defaultDraws, 1);
}

TEST_F(Controls, CheckBoxCallsItsHandlerOnUserChanges) {
    // Static, so the capture-free lambda can reach it. It is reset because a static outlives a
    // single test.
    static int calls = 0;
    calls = 0;
    auto* box = new Check_Box_Handler(window, PickerItem::kOnlyWebColors,
                                      [](ColorPlaneSelector*, Check_Box_Handler*) { ++calls; });
    box->SetChecked(true);
    EXPECT_TRUE(ItemOf(PickerItem::kOnlyWebColors).booleanValue);
    // Only the plain user-change notification calls the handler; the intermediate one does not, so
    // calls ends at 1.
    fake::Notify(ItemOf(PickerItem::kOnlyWebColors));
    fake::Notify(ItemOf(PickerItem::kOnlyWebColors), BR_ADM_INTERMEDIATE_CHANGED);
    EXPECT_EQ(calls, 1);
}

TEST_F(Controls, RadioGroupSelection) {
    // The group binds all 12 radios from HSB hue to HVC chroma, selects the first, and registers
    // no per-item control. UpdateControls over the range must therefore cope with items that have
    // none.
    auto* group = new Channels(window, PickerItem::kHsbHueRadio, PickerItem::kHvcChromaRadio);
    EXPECT_EQ(group->BoundCount(), 12);
    EXPECT_EQ(group->Selected(), PickerItem::kHsbHueRadio);
    EXPECT_TRUE(ItemOf(PickerItem::kHsbHueRadio).booleanValue);
    EXPECT_EQ(window->GetControl(PickerItem::kHsbHueRadio), nullptr)
        << "a radio item is no control";
    window->UpdateControls(PickerItem::kHsbHueRadio, PickerItem::kHvcChromaRadio);

    fake::Notify(ItemOf(PickerItem::kRedRadio));
    EXPECT_EQ(group->Selected(), PickerItem::kRedRadio);
    EXPECT_FALSE(ItemOf(PickerItem::kHsbHueRadio).booleanValue);
    EXPECT_TRUE(ItemOf(PickerItem::kRedRadio).booleanValue);

    // When the group refuses green, it clears the dot the host already set and keeps red selected.
    // Notifying the selected red again changes nothing, and Select moves the dot in code.
    group->refused = PickerItem::kGreenRadio;
    ItemOf(PickerItem::kGreenRadio).booleanValue = true; // the host moved the dot already
    fake::Notify(ItemOf(PickerItem::kGreenRadio));
    EXPECT_EQ(group->Selected(), PickerItem::kRedRadio);
    EXPECT_FALSE(ItemOf(PickerItem::kGreenRadio).booleanValue);
    EXPECT_TRUE(ItemOf(PickerItem::kRedRadio).booleanValue);

    fake::Notify(ItemOf(PickerItem::kRedRadio));
    EXPECT_EQ(group->Selected(), PickerItem::kRedRadio);
    group->Select(PickerItem::kHvcChromaRadio);
    EXPECT_TRUE(ItemOf(PickerItem::kHvcChromaRadio).booleanValue);
    EXPECT_FALSE(ItemOf(PickerItem::kRedRadio).booleanValue);

    // Deleting the group unbinds every radio: the user data and notify procedure are cleared at
    // both ends of the range.
    delete group;
    EXPECT_EQ(ItemOf(PickerItem::kHsbHueRadio).userData, nullptr);
    EXPECT_EQ(ItemOf(PickerItem::kHvcChromaRadio).notify, nullptr);
}

// A negative or reversed range throws an int32_t before binding. An item already bound throws the
// binding's uint32_t, and the items the group had bound are released while the probe keeps its
// own.
TEST_F(Controls, RadioGroupRefusesBadRanges) {
    EXPECT_THROW(new Channels(window, -1, 3), int32_t);
    EXPECT_THROW(new Channels(window, PickerItem::kHvcChromaRadio, PickerItem::kHsbHueRadio),
                 int32_t);
    new Probe(window, PickerItem::kBlueRadio);
    EXPECT_THROW(new Channels(window, PickerItem::kHsbHueRadio, PickerItem::kHvcChromaRadio),
                 uint32_t);
    EXPECT_EQ(ItemOf(PickerItem::kHsbHueRadio).userData, nullptr)
        << "a failed group leaves no item bound to it";
    EXPECT_NE(ItemOf(PickerItem::kBlueRadio).userData, nullptr);
}

// A display callback that logs the row, column, map version and rect's right edge, so the test can
// check what DrawImage passes through.
BrErr RecordDisplay(const BrPixelMap* map, const BrRect* rect, int32_t row, int32_t column,
                    BrDeviceContext) {
    fake::host().drawing.push_back("display " + std::to_string(row) + "," + std::to_string(column) +
                                   " " + std::to_string(map->version) + " " +
                                   std::to_string(rect->right));
    return BR_NO_ERR;
}

TEST_F(Controls, BitMapDrawsThroughTheHostAtRowAndColumnThree) {
    // A null display callback throws int32_t. The default map has one byte per column and image
    // mode 0.
    EXPECT_THROW(Copy_Bit_Map(nullptr), int32_t);
    Copy_Bit_Map image(&RecordDisplay);
    EXPECT_EQ(image.PixelMap().colBytes, 1);
    EXPECT_EQ(image.PixelMap().imageMode, 0);
    image.PixelMap().bounds.right = 256;
    EXPECT_EQ(image.DrawImage(ItemOf(PickerItem::kColorField).Ref()), BR_NO_ERR);
    EXPECT_EQ(H().drawing, (std::vector<std::string>{"display 3,3 1 256"}));
    // Without a window context, DrawImage returns an error and never calls the callback, so the
    // log keeps its single entry.
    H().windowContexts = false;
    EXPECT_NE(image.DrawImage(ItemOf(PickerItem::kColorField).Ref()), BR_NO_ERR);
    EXPECT_EQ(H().drawing.size(), 1u);
}

} // namespace
