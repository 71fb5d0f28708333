/*
 * Exercises the colour displays a window binds to dialog items: plain swatches, warning icon and
 * swatch pairs, split result swatches, the dual contrast swatch and the selected-colour display.
 * Each test binds a control to an item of a recording picker or libraries window, then draws the
 * item or feeds it mouse tracking through the fake host. It checks the recorded drawing operations
 * and the colours handed back to the window. Controls are made with new and left to the dialog,
 * which destroys them with its items when the window is deleted in TearDown.
 */
#include "FakeHostTest.h"
#include "RecordingWindows.h"

#include "host/PickerParams.h"
#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"
#include "ui/QbColorSwatch.h"
#include "ui/QbDualColorSwatch.h"
#include "ui/Selected_Color_Display.h"
#include "ui/Split_Color_Display_Handler.h"
#include "ui/Warning_Color_Display.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Shapes = std::vector<std::string>;

// Formats one recorded drawing operation as the fake host's shape list spells it, for example
// Shape("fillRect", 1, 1, 19, 9, "#FF0000") gives "fillRect 1 1 19 9 #FF0000".
std::string Shape(const char* op, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  const char* colour = nullptr) {
    std::string text = std::string(op) + " " + std::to_string(left) + " " + std::to_string(top) +
                       " " + std::to_string(right) + " " + std::to_string(bottom);
    // Operations without a colour, such as clip changes, are recorded without the trailing colour
    // field.
    if (colour != nullptr) text += std::string(" ") + colour;
    return text;
}

// Compares the space and exactly four components, so two records that differ only in web-only
// snapping count as the same.
bool SameRecord(const ColorRecord& a, const ColorRecord& b) {
    return a.Space() == b.Space() && a.Component(0) == b.Component(0) &&
           a.Component(1) == b.Component(1) && a.Component(2) == b.Component(2) &&
           a.Component(3) == b.Component(3);
}

// Fixture that opens the picker window on resource 16001 for each test, with an optional libraries
// window for the tests that need the second dialog.
class Displays : public FakeHostTest {
protected:
    void SetUp() override {
        FakeHostTest::SetUp();
        // The fake host object itself is passed as the plugin reference, which is how the
        // recording windows reach the fake host.
        picker = new fake::RecordingPickerWindow(reinterpret_cast<BrPluginRef>(&H()));
        // ASSERT aborts SetUp here, so the later dialog lookup only runs on a window that really
        // opened.
        ASSERT_TRUE(picker->Create(nullptr, "Picker", 16001));
        dialog = fake::FindDialog("Picker");
    }
    void TearDown() override {
        delete picker;
        delete libraries;
        // Deleting both windows must release every memory block the host handed out, including
        // those held by controls the tests created with new.
        EXPECT_TRUE(H().liveBlocks.empty());
        FakeHostTest::TearDown();
    }

    // Only some tests call this, so libraries stays null otherwise and TearDown deletes null
    // harmlessly.
    void OpenLibraries() {
        libraries = new fake::RecordingLibrariesWindow(reinterpret_cast<BrPluginRef>(&H()));
        ASSERT_TRUE(libraries->Create(nullptr, "Libraries", 16002));
        librariesDialog = fake::FindDialog("Libraries");
    }

    // Dereferences without a check: the id must exist on the picker dialog, or the test crashes
    // rather than fails.
    fake::Item& ItemOf(int32_t id) { return *dialog->Find(id); }
    int32_t Width(int32_t id) { return ItemOf(id).bounds.right - ItemOf(id).bounds.left; }
    int32_t Height(int32_t id) { return ItemOf(id).bounds.bottom - ItemOf(id).bounds.top; }
    // Clearing the recorded operations first means the result holds only what this one draw
    // produced.
    Shapes Drawn(fake::Item& item) {
        H().drawOps.clear();
        fake::Draw(item);
        return fake::Shapes();
    }
    Shapes Drawn(int32_t id) { return Drawn(ItemOf(id)); }
    // Press and Release drive the item's tracker; the point is local to the item, so 0,0 is its
    // top-left corner.
    bool Press(int32_t id, int32_t x, int32_t y) {
        return fake::Track(ItemOf(id), BR_ADM_ACTION_BUTTON_PRESSED, BrPoint{x, y});
    }
    bool Release(int32_t id, int32_t x, int32_t y, int32_t modifiers = 0) {
        return fake::Track(ItemOf(id), BR_ADM_ACTION_BUTTON_RELEASED, BrPoint{x, y}, modifiers);
    }

    fake::RecordingPickerWindow* picker = nullptr;
    fake::RecordingLibrariesWindow* libraries = nullptr;
    fake::Dialog* dialog = nullptr;
    fake::Dialog* librariesDialog = nullptr;
};

// ---- plain swatches --------------------------------------------------------

TEST_F(Displays, SwatchDrawsItsRecordFramedAsTheRecordNowHoldsIt) {
    // Each case sets the record the swatch points at, then checks the frame and the fill colour it
    // draws.
    struct Case {
        ColorRecord colour;
        bool webOnly;
        const char* shown;
    };
    const std::array<Case, 4> cases = {{
        {ColorRecord(kRGBSpace, 10, 20, 30), false, "#0A141E"},
        // Web-only records draw snapped to multiples of 51.
        {ColorRecord(kRGBSpace, 10, 20, 30), true, "#000033"},
        {ColorRecord(kRGBSpace, 255, 128, 0), false, "#FF8000"},
        // Components outside 0..255 are clamped, not wrapped.
        {ColorRecord(kRGBSpace, 300, -5, 128), false, "#FF0080"},
    }};
    // The swatch keeps a pointer to this record rather than a copy, so changing it in the loop
    // changes what the next draw shows.
    ColorRecord colour;
    // The dialog item owns the new swatch, so the pointer is not kept.
    new QbColorSwatch(picker, PickerItem::kFirstBaseSwatch, &colour);
    const int32_t w = Width(PickerItem::kFirstBaseSwatch);
    const int32_t h = Height(PickerItem::kFirstBaseSwatch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The owner changes its record; the swatch shows it at the next draw.
        colour = c.colour;
        // For the web-only case (10, 20, 30) snaps to (0, 0, 51), which is the #000033 expected.
        colour.SetWebOnly(c.webOnly);
        // The frame is drawn over the whole item in black and the fill is inset by one pixel on
        // each side, e.g. a 20 by 10 item gives drawRect 0 0 20 10 and fillRect 1 1 19 9.
        EXPECT_EQ(Drawn(PickerItem::kFirstBaseSwatch),
                  (Shapes{Shape("drawRect", 0, 0, w, h, "#000000"),
                          Shape("fillRect", 1, 1, w - 1, h - 1, c.shown)}));
    }
}

// A release applies the colour when x lies in 0..w and y in 0..h, both ends included; presses and
// drags never do.
TEST_F(Displays, SwatchAppliesItsColourOnAReleaseInsideOnly) {
    const int32_t id = PickerItem::kSecondBaseSwatch;
    ColorRecord colour(kLabSpace, 200, 100, 160);
    new QbColorSwatch(picker, id, &colour);
    const int32_t w = Width(id);
    const int32_t h = Height(id);
    // Each case sends one tracking action at a local point and says whether the colour reaches the
    // window.
    struct Case {
        int32_t action, x, y;
        bool applies;
    };
    const std::array<Case, 9> cases = {{
        {BR_ADM_ACTION_BUTTON_RELEASED, 0, 0, true},
        {BR_ADM_ACTION_BUTTON_RELEASED, w, h, true}, // the edges count
        {BR_ADM_ACTION_BUTTON_RELEASED, w / 2, h / 2, true},
        {BR_ADM_ACTION_BUTTON_RELEASED, w + 1, 0, false},
        {BR_ADM_ACTION_BUTTON_RELEASED, -1, 0, false},
        {BR_ADM_ACTION_BUTTON_RELEASED, 0, h + 1, false},
        {BR_ADM_ACTION_BUTTON_RELEASED, 0, -1, false},
        {BR_ADM_ACTION_BUTTON_PRESSED, w / 2, h / 2, false},
        {BR_ADM_ACTION_MOUSE_DRAGGED, w / 2, h / 2, false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        // Cleared per case so the size check counts only this action.
        picker->colours.clear();
        EXPECT_TRUE(fake::Track(ItemOf(id), c.action, BrPoint{c.x, c.y}));
        // ASSERT stops the case before indexing an empty list.
        ASSERT_EQ(picker->colours.size(), c.applies ? 1u : 0u);
        if (!c.applies) continue;
        EXPECT_TRUE(SameRecord(picker->colours[0].first, colour));
        EXPECT_EQ(picker->colours[0].second, ColorChangeFlags::None());
    }

    // Only the release is tested: out-and-back gestures follow it.
    picker->colours.clear();
    // A press inside followed by a release at w + 5 is judged by the release point alone, so
    // nothing applies.
    Press(id, 1, 1);
    Release(id, w + 5, 1);
    EXPECT_TRUE(picker->colours.empty()) << "pressed inside, released outside";
    // The press lands outside, but the release at 1,1 is inside, so the colour applies.
    Press(id, -5, -5);
    Release(id, 1, 1);
    EXPECT_EQ(picker->colours.size(), 1u) << "pressed outside, released inside";
}

TEST_F(Displays, SwatchWithoutAColourDrawsItsFrameAndIgnoresClicks) {
    // A null record pointer is allowed; the swatch then has nothing to fill or apply.
    new QbColorSwatch(picker, PickerItem::kFirstBaseSwatch, nullptr);
    const int32_t w = Width(PickerItem::kFirstBaseSwatch);
    const int32_t h = Height(PickerItem::kFirstBaseSwatch);
    // Only the black frame is recorded, with no fill.
    EXPECT_EQ(Drawn(PickerItem::kFirstBaseSwatch),
              (Shapes{Shape("drawRect", 0, 0, w, h, "#000000")}));
    Release(PickerItem::kFirstBaseSwatch, 1, 1);
    EXPECT_TRUE(picker->colours.empty());
}

// ---- warnings --------------------------------------------------------------

TEST_F(Displays, WarningDrawsOnTheSwatchAndTakesClicksOnBoth) {
    // A CMYK record, to show the warning hands back the record in its own space.
    ColorRecord inGamut(kCMYKSpace, 10, 20, 30, 40);
    // Bound by the icon's id, the one control also takes the matching swatch item.
    auto* warning = new Warning_Color_Display(picker, PickerItem::kGamutWarningIcon, &inGamut);
    fake::Item& icon = ItemOf(PickerItem::kGamutWarningIcon);
    fake::Item& swatch = ItemOf(PickerItem::kGamutWarningSwatch);
    // Both items map back to the same control object.
    EXPECT_EQ(picker->GetControl(PickerItem::kGamutWarningSwatch), warning);
    EXPECT_EQ(picker->GetControl(PickerItem::kGamutWarningIcon), warning);
    // No draw callback on the icon leaves its picture to the host; only the swatch item gets one.
    EXPECT_EQ(icon.draw, nullptr) << "the host keeps drawing the icon's picture";
    EXPECT_EQ(icon.destroy, nullptr) << "only the swatch item owns the control";
    EXPECT_NE(swatch.draw, nullptr);

    // A click on the icon is measured against the swatch's size.
    const int32_t w = Width(PickerItem::kGamutWarningSwatch);
    const int32_t h = Height(PickerItem::kGamutWarningSwatch);
    // The icon is widened to three swatch widths so that a click at w + 1 lies inside the icon yet
    // outside the swatch's size.
    icon.bounds.right = icon.bounds.left + 3 * w;
    Release(PickerItem::kGamutWarningIcon, w + 1, 0);
    EXPECT_TRUE(picker->colours.empty());
    Release(PickerItem::kGamutWarningIcon, w, h);
    Release(PickerItem::kGamutWarningSwatch, 0, 0);
    ASSERT_EQ(picker->colours.size(), 2u);
    for (const auto& [colour, flags] : picker->colours) {
        EXPECT_TRUE(SameRecord(colour, inGamut));
        EXPECT_EQ(flags, ColorChangeFlags::None());
    }

    // Show changes the visibility of both items together, and IsShown reports the same state.
    warning->Show(false);
    EXPECT_FALSE(icon.visible);
    EXPECT_FALSE(swatch.visible);
    EXPECT_FALSE(warning->IsShown());
    warning->Show(true);
    EXPECT_TRUE(icon.visible && swatch.visible && warning->IsShown());
}

// Deleting the warning by hand must unbind both items, not just the one whose id it was built
// with.
TEST_F(Displays, WarningLeavesBothItemsUnboundWhenItGoes) {
    ColorRecord colour;
    auto* warning = new Warning_Color_Display(picker, PickerItem::kWebWarningIcon, &colour);
    // This destroy path is separate from the dialog destroying the control.
    delete warning;
    // userData and track must both be null on each item, so the host no longer calls into the
    // deleted object.
    for (int32_t id : {PickerItem::kWebWarningIcon, PickerItem::kWebWarningSwatch}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ItemOf(id).userData, nullptr);
        EXPECT_EQ(ItemOf(id).track, nullptr);
    }
    // Bound again afterwards, and destroyed with the dialog in TearDown.
    new Warning_Color_Display(picker, PickerItem::kWebWarningIcon, &colour);
}

// Binding fails if the icon already holds a control, and the swatch item must be left as it was.
TEST_F(Displays, WarningOnABoundIconThrowsParmAndLeavesTheSwatchFree) {
    ColorRecord colour;
    // Another control holds the icon already.
    new QbColorSwatch(picker, PickerItem::kGamutWarningIcon, &colour);
    // The constructor reports the failure by throwing a bare uint32_t, not an exception object.
    try {
        new Warning_Color_Display(picker, PickerItem::kGamutWarningIcon, &colour);
        FAIL() << "binding a bound icon must throw";
    } catch (uint32_t code) {
        // The code is compared as a fixed value and not interpreted here.
        EXPECT_EQ(code, 0x5041524Du);
    }
    // All four callbacks and userData stay null on the swatch, so nothing was half bound before
    // the throw.
    fake::Item& swatch = ItemOf(PickerItem::kGamutWarningSwatch);
    EXPECT_EQ(swatch.userData, nullptr);
    EXPECT_EQ(swatch.track, nullptr);
    EXPECT_EQ(swatch.draw, nullptr);
    EXPECT_EQ(swatch.destroy, nullptr);
}

// In the libraries window, releases on either item are taken but hand nothing to the window, while
// drawing works as in the picker.
TEST_F(Displays, WarningClicksDoNothingInTheLibrariesWindow) {
    OpenLibraries();
    ColorRecord colour(kRGBSpace, 51, 102, 153);
    new Warning_Color_Display(libraries, LibrariesItem::kWebWarningIcon, &colour);
    // Track returns true for each item, which shows the control still handles the release.
    for (int32_t id : {LibrariesItem::kWebWarningIcon, LibrariesItem::kWebWarningSwatch})
        EXPECT_TRUE(
            fake::Track(*librariesDialog->Find(id), BR_ADM_ACTION_BUTTON_RELEASED, BrPoint{1, 1}));
    // The libraries window records colours it takes in taken; it stays empty.
    EXPECT_TRUE(libraries->taken.empty());
    fake::Item& swatch = *librariesDialog->Find(LibrariesItem::kWebWarningSwatch);
    const int32_t w = swatch.bounds.right - swatch.bounds.left;
    const int32_t h = swatch.bounds.bottom - swatch.bounds.top;
    // RGB (51, 102, 153) draws as #336699, already on the web grid, inside the usual frame.
    EXPECT_EQ(Drawn(swatch), (Shapes{Shape("drawRect", 0, 0, w, h, "#000000"),
                                     Shape("fillRect", 1, 1, w - 1, h - 1, "#336699")}));
}

// ---- split swatches ------------------------------------------------------------

class SplitDisplays : public Displays {
protected:
    // The first result swatch of the picker is the item the split handler binds to.
    static constexpr int32_t kId = PickerItem::kFirstResultSwatch;
    // Pure red and pure blue make the two halves easy to tell apart in the recorded fills.
    ColorRecord left{kRGBSpace, 255, 0, 0};
    ColorRecord right{kRGBSpace, 0, 0, 255};
};

// Before SetColors there is nothing to fill, so only the frame is drawn; afterwards the inside
// splits at the middle.
TEST_F(SplitDisplays, DrawsBothColoursSideBySideInsideTheFrame) {
    // The handler is built without colours; SetColors supplies both later.
    auto* split = new Split_Color_Display_Handler(picker, kId);
    const int32_t w = Width(kId);
    const int32_t h = Height(kId);
    EXPECT_EQ(Drawn(kId), (Shapes{Shape("drawRect", 0, 0, w, h, "#000000")}))
        << "colours not set yet";
    // The handler stores these pointers, so the records must outlive the draws below.
    split->SetColors(&left, &right);
    // The split point inside the one-pixel frame, e.g. w = 20 gives m = 1 + 18 / 2 = 10, so red
    // covers 1..10 and blue 10..19.
    const int32_t m = 1 + (w - 2) / 2;
    EXPECT_EQ(Drawn(kId), (Shapes{Shape("drawRect", 0, 0, w, h, "#000000"),
                                  Shape("fillRect", 1, 1, m, h - 1, "#FF0000"),
                                  Shape("fillRect", m, 1, w - 1, h - 1, "#0000FF")}));
}

// A press picks the half by its x, and the release applies that half only when it lands in the
// same half and inside 0..h.
TEST_F(SplitDisplays, AppliesThePressedHalfWhenReleasedInIt) {
    auto* split = new Split_Color_Display_Handler(picker, kId);
    split->SetColors(&left, &right);
    const int32_t w = Width(kId);
    const int32_t h = Height(kId);
    // With the press at mid on the left, columns up to mid belong to the left half and columns
    // from mid + 1 to the right.
    const int32_t mid = w / 2;
    struct Case {
        int32_t pressX, releaseX, releaseY;
        const ColorRecord* applied;
    };
    // The press x picks the half; the release point then decides whether that half's colour is
    // applied.
    const std::array<Case, 11> cases = {{
        {1, 1, 1, &left},
        {1, mid, h, &left}, // the middle column and the bottom edge belong to the left half
        {1, 0, 0, &left},
        {1, mid + 1, 1, nullptr}, // pressed left, released right
        {mid, mid, 1, &left},     // a press on the middle column is the left half
        {mid + 1, mid, 1, &right},
        {mid + 1, w, h, &right},
        {mid + 1, w + 1, 1, nullptr},
        {w - 1, 0, 1, nullptr},
        {1, 1, h + 1, nullptr},
        {1, 1, -1, nullptr},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE("press " + std::to_string(c.pressX) + ", release " +
                     std::to_string(c.releaseX) + "," + std::to_string(c.releaseY));
        picker->colours.clear();
        // Every press is made at y = 1, so only the x of the press matters.
        Press(kId, c.pressX, 1);
        EXPECT_TRUE(picker->colours.empty()) << "a press applies nothing";
        // A release outside the pressed half applies nothing; it does not switch to the other
        // half's colour.
        Release(kId, c.releaseX, c.releaseY);
        ASSERT_EQ(picker->colours.size(), c.applied != nullptr ? 1u : 0u);
        if (c.applied != nullptr) {
            EXPECT_TRUE(SameRecord(picker->colours[0].first, *c.applied));
        }
    }
    // Pressing does not invalidate the item, unlike the dual swatch below.
    EXPECT_EQ(ItemOf(kId).invalidations, 0) << "a split display draws no pressed state";
}

// ---- the dual swatch -----------------------------------------------------------

class DualSwatch : public SplitDisplays {
protected:
    // The contrast meter item holds the dual swatch, which shares the red and blue records of
    // SplitDisplays.
    static constexpr int32_t kDualId = PickerItem::kContrastMeter;
    // Builds the dual swatch over the left and right records in each test's SetUp and keeps its
    // size.
    void SetUp() override {
        SplitDisplays::SetUp();
        // The dialog owns the swatch; dual is only a handle for the tests.
        dual = new QbDualColorSwatch(picker, kDualId, &left, &right);
        w = Width(kDualId);
        h = Height(kDualId);
    }
    QbDualColorSwatch* dual = nullptr;
    int32_t w = 0, h = 0;
};

// The colours sit in a frame inset by two pixels, and a black outline around the selected half
// sits in the outer border.
TEST_F(DualSwatch, OutlinesTheSelectedHalfAroundTheFramedColours) {
    // Inner split point, e.g. w = 20 gives 3 + 14 / 2 = 10, so red fills 3..10 and blue 10..17.
    const int32_t m = 3 + (w - 6) / 2;
    const Shapes inside = {Shape("drawRect", 2, 2, w - 2, h - 2, "#000000"),
                           Shape("fillRect", 3, 3, m, h - 3, "#FF0000"),
                           Shape("fillRect", m, 3, w - 3, h - 3, "#0000FF")};
    // The outer border outside the inner frame is cleared first, so the previous outline
    // disappears before the new one is drawn.
    const Shapes clearBorder = {"saveClip", Shape("subtractClipRect", 2, 2, w - 2, h - 2), "clear",
                                "restoreClip"};
    Shapes expected = clearBorder;
    // The left outline runs from 0 to w / 2 + 1, one pixel past the middle, so it overlaps the
    // right outline's start.
    expected.push_back(Shape("drawRect", 0, 0, w / 2 + 1, h, "#000000"));
    expected.insert(expected.end(), inside.begin(), inside.end());
    // The left half is selected when the swatch is built.
    EXPECT_FALSE(dual->IsRightSelected());
    EXPECT_EQ(Drawn(kDualId), expected);

    // Selecting the right half mirrors the outline to start at w / 2 - 1.
    dual->SelectRight(true);
    expected = clearBorder;
    // Only the outline rectangle changes; the cleared border and the inner shapes are the same.
    expected.push_back(Shape("drawRect", w / 2 - 1, 0, w, h, "#000000"));
    expected.insert(expected.end(), inside.begin(), inside.end());
    EXPECT_EQ(Drawn(kDualId), expected);
}

// A press moves the outline to the pressed half; a release applies the selected half's colour only
// when the apply modifier is held.
TEST_F(DualSwatch, AClickMovesTheOutlineAndOnlyAltAppliesTheColour) {
    fake::Item& item = ItemOf(kDualId);
    // w - 2 lies in the right half, so the press selects it.
    Press(kDualId, w - 2, 1);
    EXPECT_TRUE(dual->IsRightSelected());
    // Changing the selection invalidates the item once, so the host redraws the outline.
    EXPECT_EQ(item.invalidations, 1);
    Release(kDualId, w - 2, 1);
    EXPECT_TRUE(picker->colours.empty()) << "a plain click only moves the outline";
    // The right half is already selected, so there is nothing to redraw.
    Press(kDualId, w - 2, 1);
    EXPECT_EQ(item.invalidations, 1) << "pressing the selected half again redraws nothing";
    // Shift alone is not the apply modifier.
    Release(kDualId, w - 2, 1, BR_ADM_MODIFIER_SHIFT);
    EXPECT_TRUE(picker->colours.empty());

    // With the apply modifier the right colour goes to the window without change flags.
    Release(kDualId, w - 2, 1, QbDualColorSwatch::kApplyModifier);
    ASSERT_EQ(picker->colours.size(), 1u);
    EXPECT_TRUE(SameRecord(picker->colours[0].first, right));
    EXPECT_EQ(picker->colours[0].second, ColorChangeFlags::None());

    // Pressing the left half moves the outline back and invalidates a second time.
    Press(kDualId, 1, 1);
    EXPECT_FALSE(dual->IsRightSelected());
    EXPECT_EQ(item.invalidations, 2);
    // Alt is held, but the release lands in the right half while the left is selected, so nothing
    // applies.
    Release(kDualId, w - 2, 1, BR_ADM_MODIFIER_ALT);
    EXPECT_EQ(picker->colours.size(), 1u) << "released outside the selected half";
    // Alt with Shift added still applies, and the bottom edge at y = h counts as inside.
    Release(kDualId, 1, h, BR_ADM_MODIFIER_ALT | BR_ADM_MODIFIER_SHIFT);
    ASSERT_EQ(picker->colours.size(), 2u);
    EXPECT_TRUE(SameRecord(picker->colours[1].first, left));

    // SelectRight(false) while the left is already selected does not invalidate.
    dual->SelectRight(false);
    EXPECT_EQ(item.invalidations, 2) << "selecting the selected half changes nothing";
}

// ---- the selected colour ---------------------------------------------------------

class SelectedColour : public Displays {
protected:
    // Builds the colour state from host parameters, so its incoming colour is RGB (10, 20, 30).
    void SetUp() override {
        Displays::SetUp();
        // The host hands in RGB (10, 20, 30) at 16 bits.
        params = fake::PickerParams(BR_SPACE_RGB, 10 * 256, 20 * 256, 30 * 256);
        // The fixture owns the state, while each display only points at it.
        state = new PickerColorState(&params);
    }
    void TearDown() override {
        delete state; // the display only refers to it and draws no more
        Displays::TearDown();
    }
    // The state keeps a pointer to params, which is why tests can change params and see the new
    // incoming colour.
    BrPickerParams params{};
    PickerColorState* state = nullptr;
};

// The upper part shows the current colour, snapped when web-only, and the lower part shows the
// incoming colour, never snapped.
TEST_F(SelectedColour, ShowsTheSnappedCurrentColourOverTheIncomingOne) {
    new Selected_Color_Display(picker, PickerItem::kSelectedColor, state);
    const int32_t w = Width(PickerItem::kSelectedColor);
    const int32_t h = Height(PickerItem::kSelectedColor);
    // The split row inside the frame, e.g. h = 30 gives m = 1 + 28 / 2 = 15.
    const int32_t m = 1 + (h - 2) / 2;
    // (200, 100, 0) shows as #C86400 above, while below stays #0A141E from the host's (10, 20,
    // 30).
    state->color.SetColor(kRGBSpace, 200, 100, 0);
    EXPECT_EQ(Drawn(PickerItem::kSelectedColor),
              (Shapes{Shape("drawRect", 0, 0, w, h, "#000000"),
                      Shape("fillRect", 1, 1, w - 1, m, "#C86400"),
                      Shape("fillRect", 1, m, w - 1, h - 1, "#0A141E")}));

    // Only Web Colors: the current colour snaps, the incoming one never does.
    state->color.SetColor(kRGBSpace, 10, 20, 30);
    state->color.SetWebOnly(true);
    EXPECT_EQ(Drawn(PickerItem::kSelectedColor),
              (Shapes{Shape("drawRect", 0, 0, w, h, "#000000"),
                      Shape("fillRect", 1, 1, w - 1, m, "#000033"),
                      Shape("fillRect", 1, m, w - 1, h - 1, "#0A141E")}));
}

// A release in the lower part sends the incoming colour back to the window; edges count on the
// left and top only.
TEST_F(SelectedColour, AReleaseOnTheLowerHalfRestoresTheIncomingColour) {
    new Selected_Color_Display(picker, PickerItem::kSelectedColor, state);
    state->color.SetColor(kRGBSpace, 200, 100, 0);
    const int32_t w = Width(PickerItem::kSelectedColor);
    const int32_t h = Height(PickerItem::kSelectedColor);
    struct Case {
        int32_t action, x, y;
        bool restores;
    };
    // The lower-half hit test is half-open: x from 0 to w - 1 and y from h / 2 to h - 1, unlike
    // the plain swatch, which also accepts w and h.
    const std::array<Case, 8> cases = {{
        {BR_ADM_ACTION_BUTTON_RELEASED, 0, h / 2, true}, // left and top edges in
        {BR_ADM_ACTION_BUTTON_RELEASED, w - 1, h - 1, true},
        {BR_ADM_ACTION_BUTTON_RELEASED, w, h - 1, false}, // right and bottom edges out
        {BR_ADM_ACTION_BUTTON_RELEASED, 0, h, false},
        {BR_ADM_ACTION_BUTTON_RELEASED, 0, h / 2 - 1, false}, // the upper half
        {BR_ADM_ACTION_BUTTON_RELEASED, -1, h / 2, false},
        {BR_ADM_ACTION_BUTTON_PRESSED, 1, h - 2, false},
        {BR_ADM_ACTION_MOUSE_DRAGGED, 1, h - 2, false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        picker->colours.clear();
        EXPECT_TRUE(fake::Track(ItemOf(PickerItem::kSelectedColor), c.action, BrPoint{c.x, c.y}));
        ASSERT_EQ(picker->colours.size(), c.restores ? 1u : 0u);
        if (!c.restores) continue;
        EXPECT_TRUE(SameRecord(picker->colours[0].first, ColorRecord(kRGBSpace, 10, 20, 30)));
        EXPECT_EQ(picker->colours[0].second, ColorChangeFlags::None());
    }
}

// The restored colour keeps the space the host used, and its components match decoding the same
// parameters.
TEST_F(SelectedColour, TheIncomingColourComesBackInItsOwnSpace) {
    struct Case {
        int16_t space;
        std::array<uint16_t, 4> host;
    };
    // Lab, CMYK and HSB inputs in the host's 16-bit form; the Lab b value is negative, cast to its
    // 16-bit pattern.
    const std::array<Case, 3> cases = {{
        {BR_SPACE_LAB, {5000, 2000, static_cast<uint16_t>(-3000), 0}},
        {BR_SPACE_CMYK, {0x1000, 0x8000, 0xFF00, 0x4000}},
        {BR_SPACE_HSB, {0x4000, 0x8000, 0xC000, 0}},
    }};
    new Selected_Color_Display(picker, PickerItem::kSelectedColor, state);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        // Replacing params changes what the existing state reads, without building a new state.
        params = fake::PickerParams(c.space, c.host[0], c.host[1], c.host[2], c.host[3]);
        picker->colours.clear();
        Release(PickerItem::kSelectedColor, 1, Height(PickerItem::kSelectedColor) - 2);
        ASSERT_EQ(picker->colours.size(), 1u);
        const ColorRecord& restored = picker->colours[0].first;
        EXPECT_EQ(restored.Space(), c.space);
        // Compared with the library decoder, so the display adds no conversion of its own.
        EXPECT_TRUE(SameRecord(restored, host::DecodeIncoming(params)));
    }
}

// In the libraries window, a release on the lower half hands the incoming colour to the window's
// taken list.
TEST_F(SelectedColour, InTheLibrariesWindowTheIncomingColourIsTaken) {
    OpenLibraries();
    new Selected_Color_Display(libraries, LibrariesItem::kSelectedColor, state);
    fake::Item& item = *librariesDialog->Find(LibrariesItem::kSelectedColor);
    const int32_t h = item.bounds.bottom - item.bounds.top;
    // 2, h - 2 lies inside the lower half.
    fake::Track(item, BR_ADM_ACTION_BUTTON_RELEASED, BrPoint{2, h - 2});
    ASSERT_EQ(libraries->taken.size(), 1u);
    EXPECT_TRUE(SameRecord(libraries->taken[0], ColorRecord(kRGBSpace, 10, 20, 30)));
}

// With no state only the frame draws and releases do nothing, until SetState supplies one.
TEST_F(SelectedColour, WithoutAStateItDrawsItsFrameAndRestoresNothing) {
    // A null state pointer is allowed at construction.
    auto* display = new Selected_Color_Display(picker, PickerItem::kSelectedColor, nullptr);
    const int32_t w = Width(PickerItem::kSelectedColor);
    const int32_t h = Height(PickerItem::kSelectedColor);
    EXPECT_EQ(Drawn(PickerItem::kSelectedColor),
              (Shapes{Shape("drawRect", 0, 0, w, h, "#000000")}));
    Release(PickerItem::kSelectedColor, 1, h - 2);
    EXPECT_TRUE(picker->colours.empty());
    // Attaching the state later makes the same release restore the incoming colour.
    display->SetState(state);
    Release(PickerItem::kSelectedColor, 1, h - 2);
    EXPECT_EQ(picker->colours.size(), 1u);
}

} // namespace
