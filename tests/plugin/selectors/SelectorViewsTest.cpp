// The views over the current selector: the channel switch, the redraw, knob
// and marker moves becoming the window's colour, the update guards, and the
// bitmaps' buffers from the host.
#include "SelectorFixture.h"

#include "selectors/HSB_Selectors.h"
#include "selectors/Standard_Selectors.h"

#include <array>
#include <cstring>
#include <optional>

namespace {

// Builds a Selector_Views over the owner, makes its pixel maps before each test, and hooks it into
// owner.views so the owner's callbacks reach it.
class Views : public SelectorTest {
protected:
    void SetUp() override {
        SelectorTest::SetUp();
        GiveOwnerDistinctValues();
        ASSERT_TRUE(views.MakePixelMaps());
        owner.views = &views;
    }
    // Unhooks owner.views before the views are destroyed, so the owner never points at a dead
    // object. The views go before the base fixture is torn down.
    void TearDown() override {
        owner.views = nullptr;
        viewsStore.reset();
        SelectorTest::TearDown();
    }
    // The first byte of each painted plane, to tell a repaint.
    uint8_t FirstByte(BrPixelMap* map, int32_t channel) const {
        return static_cast<uint8_t*>(map->baseAddr)[channel * map->planeBytes];
    }
    // Fills all three planes with the 0xEE marker, so a later repaint shows up as a changed first
    // byte.
    void Smear(BrPixelMap* map) {
        std::memset(map->baseAddr, 0xEE, static_cast<size_t>(map->planeBytes) * 3);
    }
    // Only planes 0 and 1 are checked. A paint that happened to write 0xEE into both first bytes
    // would read as no repaint.
    bool Repainted(BrPixelMap* map) {
        return FirstByte(map, 0) != 0xEE || FirstByte(map, 1) != 0xEE;
    }

    // Held in an optional so TearDown can destroy the views at a chosen point; the views reference
    // aliases the stored object.
    std::optional<Selector_Views> viewsStore{std::in_place, owner};
    Selector_Views& views = *viewsStore;
};

// The plane map is 256 by 256 at one byte per pixel per plane. The slider map is the slider item's
// width less 12, and 256 high. Both buffers must be live blocks of the fake host.
TEST_F(Views, PixelMapsComeFromTheHostSizedByTheControls) {
    const BrPixelMap* plane = views.PlaneMap();
    const BrPixelMap* slider = views.SliderMap();
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(plane->bounds.right, 256);
    EXPECT_EQ(plane->bounds.bottom, 256);
    EXPECT_EQ(plane->rowBytes, 256);
    EXPECT_EQ(plane->planeBytes, 256 * 256);
    const BrRect& item = ItemOf(PickerItem::kChannelSlider).bounds;
    EXPECT_EQ(slider->bounds.right, item.right - item.left - 12);
    EXPECT_EQ(slider->bounds.bottom, 256);
    EXPECT_TRUE(H().liveBlocks.count(plane->baseAddr));
    EXPECT_TRUE(H().liveBlocks.count(slider->baseAddr));
}

// Setting failAllocationAt to allocations + 1 refuses the very next allocation. MakePixelMaps must
// throw -108 and keep the plane's old buffer pointer.
TEST_F(Views, ARefusedBufferThrowsOutOfMemoryAndLeavesTheMapsAsTheyWere) {
    void* before = views.PlaneMap()->baseAddr;
    H().failAllocationAt = H().allocations + 1;
    try {
        views.MakePixelMaps();
        FAIL() << "no error";
    } catch (int16_t code) {
        EXPECT_EQ(code, -108);
    }
    EXPECT_EQ(views.PlaneMap()->baseAddr, before);
}

// With the slider control deleted before the views are built, MakePixelMaps fails and no slider
// map exists. A channel can still be selected, but the field marker is left at column 0.
TEST_F(Views, NoMapsWithoutBothControls) {
    delete window->GetControl(PickerItem::kChannelSlider);
    Selector_Views other(owner);
    EXPECT_FALSE(other.MakePixelMaps());
    EXPECT_EQ(other.SliderMap(), nullptr);
    EXPECT_TRUE(other.CanSelect(PickerItem::kRedRadio)) << "paints what exists";
    EXPECT_EQ(field->MarkerColumn(), 0) << "no slider control: no repositioning";
}

// Ids outside the channel buttons are refused and leave no current selector. Each accepted switch
// sets both maps' image mode and places the knob at 255 minus the slider value (slider 200 puts
// the knob at 55) and the marker row at 255 minus y. A later refusal keeps the last channel.
TEST_F(Views, CanSelectTakesTheChannelButtonsOnly) {
    for (int32_t id : {0, 1019, 1032, 1036, -1}) EXPECT_FALSE(views.CanSelect(id)) << id;
    EXPECT_EQ(views.Current(), nullptr);
    for (int32_t radio = PickerItem::kFirstChannelRadio; radio <= PickerItem::kLastChannelRadio;
         ++radio) {
        SCOPED_TRACE(radio);
        ASSERT_TRUE(views.CanSelect(radio));
        EXPECT_EQ(views.CurrentChannel(), radio);
        EXPECT_EQ(views.Current()->FieldGroup(), ChannelOfRadio(radio)->model);
        EXPECT_EQ(views.PlaneMap()->imageMode, views.Current()->PixelMode());
        EXPECT_EQ(views.SliderMap()->imageMode, views.Current()->PixelMode());
        EXPECT_EQ(slider->Knob(), 255 - views.Current()->SliderValue());
        EXPECT_EQ(field->MarkerColumn(), views.Current()->PlaneX());
        EXPECT_EQ(field->MarkerRow(), 255 - views.Current()->PlaneY());
    }
    EXPECT_FALSE(views.CanSelect(1032));
    EXPECT_EQ(views.CurrentChannel(), PickerItem::kLastChannelRadio);
}

// A failed switch keeps the previous selector and channel, leaks no host block, and leaves the red
// field in the plane map in mode 3.
TEST_F(Views, ASwitchTheHostCannotAllocateKeepsThePreviousSelector) {
    ASSERT_TRUE(views.CanSelect(PickerItem::kRedRadio));
    Color_Selector* red = views.Current();
    const size_t blocks = H().liveBlocks.size();
    H().failAllocationAt = H().allocations + 1;
    EXPECT_FALSE(views.CanSelect(PickerItem::kHsbSaturationRadio));
    EXPECT_EQ(views.Current(), red);
    EXPECT_EQ(views.CurrentChannel(), PickerItem::kRedRadio);
    EXPECT_EQ(H().liveBlocks.size(), blocks);
    EXPECT_EQ(views.PlaneMap()->imageMode, 3);
    EXPECT_EQ(FirstByte(views.PlaneMap(), 0), 200) << "the red field is still shown";
}

// The owner's web-only flag carries into each new selector: red 200 is painted as 204. The Lab L
// selector ignores the flag, paints 180 and uses mode 9.
TEST_F(Views, TheNewSelectorTakesOnlyWebColors) {
    owner.webOnly = true;
    ASSERT_TRUE(views.CanSelect(PickerItem::kRedRadio));
    EXPECT_TRUE(views.Current()->IsWebOnly());
    EXPECT_EQ(FirstByte(views.PlaneMap(), 0), 204) << "200 shown snapped";
    ASSERT_TRUE(views.CanSelect(PickerItem::kLabLRadio));
    EXPECT_FALSE(views.Current()->IsWebOnly());
    EXPECT_EQ(FirstByte(views.PlaneMap(), 0), 180) << "Lab is never snapped";
    EXPECT_EQ(views.PlaneMap()->imageMode, 9);
}

// The argument is the value, not the knob position. 200 is the saturation already held, so nothing
// commits. 248 commits component 1 of an HSB colour and moves the knob to 255 - 248 = 7.
TEST_F(Views, MovingTheSliderCommitsOnlyAChange) {
    ASSERT_TRUE(views.CanSelect(PickerItem::kHsbSaturationRadio));
    views.SetSliderFromKnob(200);
    EXPECT_TRUE(owner.commits.empty());
    EXPECT_TRUE(owner.refreshes.empty());

    views.SetSliderFromKnob(248);
    ASSERT_EQ(owner.commits.size(), 1u);
    EXPECT_EQ(owner.commits[0].Space(), kHSBSpace);
    EXPECT_EQ(owner.commits[0].Component(1), 248);
    EXPECT_FALSE(owner.commits[0].WebOnly());
    EXPECT_EQ(owner.updatedFields, (std::vector<std::pair<int32_t, int32_t>>{{1001, 1003}}));
    EXPECT_EQ(owner.refreshes, std::vector<FieldGroup>{kHsbGroup});
    EXPECT_EQ(slider->Knob(), 7);
}

// Each changed axis is its own commit, but a move makes at most one refresh: the case with both
// axes changed expects 2 commits and 1 refresh. The last move shows out-of-range coordinates
// clamped to 0 and 255.
TEST_F(Views, MovingTheMarkerCommitsEachChangedAxis) {
    struct Case {
        int32_t y, x;
        size_t commits;
    };
    ASSERT_TRUE(views.CanSelect(PickerItem::kHvcHueRadio));
    // The field's y is value (200) and x chroma (40).
    constexpr std::array<Case, 4> cases{{{200, 40, 0}, {201, 40, 1}, {201, 41, 1}, {0, 0, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "," << c.x);
        owner.commits.clear();
        owner.refreshes.clear();
        owner.updatedFields.clear();
        views.SetPlaneFromMarker(c.y, c.x);
        EXPECT_EQ(owner.commits.size(), c.commits);
        EXPECT_EQ(owner.refreshes.size(), c.commits > 0 ? 1u : 0u);
        for (const auto& range : owner.updatedFields)
            EXPECT_EQ(range, (std::pair<int32_t, int32_t>{1014, 1019}));
        EXPECT_EQ(owner.hvc[1], c.y);
        EXPECT_EQ(owner.hvc[2], c.x);
        EXPECT_EQ(field->MarkerColumn(), c.x);
        EXPECT_EQ(field->MarkerRow(), 255 - c.y);
    }
    views.SetPlaneFromMarker(-40, 9000);
    EXPECT_EQ(owner.hvc[1], 0) << "held to the axis";
    EXPECT_EQ(owner.hvc[2], 255);
}

// The guard repaints what a change needs: the slider for a plane channel or
// for nothing, the field for the slider channel, both for two or more.
TEST_F(Views, UpdateGuardsRepaintWhatTheChangeNeeds) {
    struct Case {
        const char* change;
        SelectorValues after;
        bool slider, plane;
    };
    // Red selector: slider red (c0), field x blue (c2), y green (c1).
    constexpr std::array<Case, 5> cases{{
        {"nothing", {200, 50, 10, 0}, true, false},
        {"slider channel", {100, 50, 10, 0}, false, true},
        {"one field channel", {200, 60, 10, 0}, true, false},
        {"two channels", {200, 60, 20, 0}, true, true},
        {"three channels", {1, 2, 3, 0}, true, true},
    }};
    ASSERT_TRUE(views.CanSelect(PickerItem::kRedRadio));
    // Each case restores rgb and redraws first, so every guard starts from the same values;
    // smearing then shows which maps the guard's end repainted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        owner.rgb = {200, 50, 10, 0};
        views.RedrawSelectorViews();
        Smear(views.SliderMap());
        Smear(views.PlaneMap());
        {
            // The guard takes its snapshot when made and compares it when it is destroyed at the
            // closing brace, so the assignment inside the block is the change it sees.
            Color_Selector::UpdateCheck guard = views.MakeUpdateCheck();
            ASSERT_NE(guard, nullptr);
            owner.rgb = c.after;
        }
        EXPECT_EQ(Repainted(views.SliderMap()), c.slider);
        EXPECT_EQ(Repainted(views.PlaneMap()), c.plane);
        // Whatever is repainted, the knob and marker always follow the new values.
        EXPECT_EQ(slider->Knob(), 255 - c.after[0]);
        EXPECT_EQ(field->MarkerColumn(), c.after[2]);
        EXPECT_EQ(field->MarkerRow(), 255 - c.after[1]);
    }
}

// A guard made with no slider map and ending after the slider control is gone still repaints the
// plane, but it does not move the marker.
TEST_F(Views, AGuardWithoutAControlRepaintsButDoesNotReposition) {
    ASSERT_TRUE(views.CanSelect(PickerItem::kGreenRadio));
    BrPixelMap* plane = views.PlaneMap();
    Smear(plane);
    Color_Selector::UpdateCheck guard = views.Current()->MakeUpdateCheck(nullptr, plane, owner);
    delete window->GetControl(PickerItem::kChannelSlider);
    owner.rgb[1] = 7;
    guard.reset();
    EXPECT_TRUE(Repainted(plane));
    EXPECT_EQ(field->MarkerColumn(), 10) << "unchanged";
}

// Every allocation of the views' set-up may be refused: each refusal throws
// the out-of-memory error and leaves nothing behind once the window goes.
TEST_F(Views, EveryRefusedBlockOfTheSetUpEndsItCleanly) {
    // Drops the fixture's window and clears the owner's links, so each pass builds its own window
    // from scratch.
    delete window;
    window = nullptr;
    owner.window = nullptr;
    owner.views = nullptr;
    // Pass n refuses the nth allocation after a fake host reset. Every refusal must throw -108
    // and, once w is deleted, leave no live block. The loop ends on the first pass whose whole
    // set-up succeeds, and fails if that takes 50 passes.
    for (int64_t n = 1;; ++n) {
        SCOPED_TRACE(n);
        fake::Reset();
        host::SetCurrentBasicSuite(fake::BasicSuite());
        H().failAllocationAt = n;
        Dialog_Runner* w = nullptr;
        bool done = false;
        try {
            w = new Dialog_Runner(reinterpret_cast<BrPluginRef>(&H()));
            ASSERT_TRUE(w->Create(nullptr, "Picker", 16001));
            owner.window = w;
            // The handlers are not kept: the window owns them and deletes them with w, which the
            // empty liveBlocks check proves.
            new Color_Flag_Handler(w, PickerItem::kColorField, &fake::DisplayNothing);
            new Hue_Slider_Handler(w, PickerItem::kChannelSlider, &fake::DisplayNothing);
            // The views are local, so they are destroyed during unwinding, before w is deleted.
            Selector_Views v(owner);
            ASSERT_TRUE(v.MakePixelMaps());
            done = v.CanSelect(PickerItem::kHvcChromaRadio);
        } catch (int16_t code) {
            EXPECT_EQ(code, -108);
        }
        delete w;
        owner.window = nullptr;
        EXPECT_TRUE(H().liveBlocks.empty());
        if (done) break;
        ASSERT_LT(n, 50);
    }
}

} // namespace
