// The colour field and slider controls: how they draw through the host and
// how a press, a drag and a release become marker and knob positions.
#include "PickerDialogTest.h"

#include "resources/PickerItems.h"
#include "ui/Color_Flag_Handler.h"
#include "ui/Dialog_Runner.h"
#include "ui/Hue_Slider_Handler.h"
#include "ui/Window_Links.h"

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace {

// Holds one line per display-routine call and is cleared in SetUp, so each test sees only its own
// draws.
std::vector<std::string> gDisplays;

// Stands in for the handlers' display routine and writes the destination row and column, the map's
// image mode and the source size, e.g. "3,3 mode 9 256x256".
BrErr RecordDisplay(const BrPixelMap* map, const BrRect* source, int32_t row, int32_t column,
                    BrDeviceContext context) {
    gDisplays.push_back(std::to_string(row) + "," + std::to_string(column) + " mode " +
                        std::to_string(map->imageMode) + " " + std::to_string(source->right) + "x" +
                        std::to_string(source->bottom));
    return BR_NO_ERR;
}

// A picker window that records what its colour controls ask of it.
class Recording_Window : public Dialog_Runner, public Picker_Window_Link {
public:
    using Dialog_Runner::Dialog_Runner;
    // These overrides do nothing, so only marker and knob calls leave a record.
    void SetCurrentColor(const ColorRecord&, ColorChangeFlags) override {}
    void HexadecimalChanged(uint16_t, uint16_t, uint16_t) override {}
    void SetPaletteOrder(int32_t) override {}
    // Records y before x; the tests expect y to be 255 minus the field's marker row.
    void SetPlaneFromMarker(int32_t y, int32_t x) override { markers.push_back({y, x}); }
    void SetSliderFromKnob(int32_t v) override { knobs.push_back(v); }
    ColorPlaneSelector* Hub() const override { return nullptr; }
    void TogglePaletteSection() override {}
    void ToggleResultsSection() override {}

    // Tests clear these before each tracked event, so each vector holds only that event's calls.
    std::vector<std::array<int32_t, 2>> markers;
    std::vector<int32_t> knobs;
};

class FieldAndSlider : public PickerDialogTest<Recording_Window> {
protected:
    void SetUp() override {
        gDisplays.clear();
        // Stops here if the base setup failed, before handlers are bound to items that may not
        // exist.
        ASSERT_NO_FATAL_FAILURE(PickerDialogTest::SetUp());
        // The layout the window gives them: 262 x 262 and 45 x 262 pixels.
        FieldItem().bounds = BrRect{10, 10, 272, 272};
        SliderItem().bounds = BrRect{10, 290, 272, 335};
        // The handlers are built only after the bounds are set.
        field = new Color_Flag_Handler(window, PickerItem::kColorField, &RecordDisplay);
        slider = new Hue_Slider_Handler(window, PickerItem::kChannelSlider, &RecordDisplay);
    }
    fake::Item& FieldItem() { return *dialog->Find(PickerItem::kColorField); }
    fake::Item& SliderItem() { return *dialog->Find(PickerItem::kChannelSlider); }

    Color_Flag_Handler* field = nullptr;
    Hue_Slider_Handler* slider = nullptr;
};

// The point is offset by 3 and each axis is clamped to 0..255, e.g. (103, 53) gives column 100,
// row 50, and the window gets y 205, x 100. The INT32 extremes must clamp the same way as any
// other out-of-range value.
TEST_F(FieldAndSlider, FieldTrackingHoldsTheMarkerInsideTheBitmap) {
    struct Case {
        BrPoint point;
        int32_t column, row;
    };
    constexpr std::array<Case, 7> cases{{
        {{0, 0}, 0, 0}, // the corner: x 0, y 255
        {{3, 3}, 0, 0},
        {{103, 53}, 100, 50},
        {{300, 130}, 255, 127}, // past the right edge
        {{258, 258}, 255, 255},
        {{-5000, 100000}, 0, 255},
        {{INT32_MIN, INT32_MAX}, 0, 255},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.h << "," << c.point.v);
        window->markers.clear();
        // The count is taken before the drag, so each drag must ask for exactly one immediate
        // redraw.
        const int32_t updates = dialog->updates;
        EXPECT_TRUE(fake::Track(FieldItem(), BR_ADM_ACTION_MOUSE_DRAGGED, c.point));
        EXPECT_EQ(field->MarkerColumn(), c.column);
        EXPECT_EQ(field->MarkerRow(), c.row);
        EXPECT_EQ(window->markers, (std::vector<std::array<int32_t, 2>>{{255 - c.row, c.column}}));
        EXPECT_EQ(dialog->updates, updates + 1) << "asks the host to redraw now";
    }
}

// A press at (13, 23) puts the marker at column 10, row 20. The release reports false and must
// neither move the marker nor call the window.
TEST_F(FieldAndSlider, ReleasingInTheFieldChangesNothingMore) {
    fake::Track(FieldItem(), BR_ADM_ACTION_BUTTON_PRESSED, BrPoint{13, 23});
    window->markers.clear();
    EXPECT_FALSE(fake::Track(FieldItem(), BR_ADM_ACTION_BUTTON_RELEASED, BrPoint{200, 200}));
    EXPECT_TRUE(window->markers.empty());
    EXPECT_EQ(field->MarkerColumn(), 10);
    EXPECT_EQ(field->MarkerRow(), 20);
}

// The cases run in order on one slider: press, drags, release. Unlike the field, every action
// returns true and moves the knob. The y offset is also 3, e.g. y 10 gives knob 7 and the window
// gets 255 - 7 = 248.
TEST_F(FieldAndSlider, SliderTrackingSetsTheKnobAndAppliesEveryEvent) {
    struct Case {
        int32_t action;
        int32_t y;
        int32_t knob;
    };
    constexpr std::array<Case, 5> cases{{
        {BR_ADM_ACTION_BUTTON_PRESSED, 10, 7}, // channel 248
        {BR_ADM_ACTION_MOUSE_DRAGGED, -40, 0},
        {BR_ADM_ACTION_MOUSE_DRAGGED, 1000000, 255},
        {BR_ADM_ACTION_MOUSE_DRAGGED, INT32_MIN, 0},
        {BR_ADM_ACTION_BUTTON_RELEASED, 133, 130},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        window->knobs.clear();
        EXPECT_TRUE(fake::Track(SliderItem(), c.action, BrPoint{20, c.y}));
        EXPECT_EQ(slider->Knob(), c.knob);
        EXPECT_EQ(window->knobs, std::vector<int32_t>{255 - c.knob});
    }
}

// The bitmap is drawn at row 3, column 3, with the image mode set on its pixel map. After it come
// four fills, a frame of the item's 262-pixel size, and the two marker rings.
TEST_F(FieldAndSlider, FieldDrawsBitmapBandFrameAndRings) {
    field->MakePixels(256, 256);
    field->PixelMap().imageMode = BR_IMAGE_MODE_LAB;
    field->SetMarker(100, 50);
    fake::Draw(FieldItem());
    EXPECT_EQ(gDisplays, std::vector<std::string>{"3,3 mode 9 256x256"});
    EXPECT_EQ(H().drawing, (std::vector<std::string>{"fillRect", "fillRect", "fillRect", "fillRect",
                                                     "setColor 0", "drawRect", "setColor 0",
                                                     "drawOval", "setRGBColor", "drawOval"}));
    const std::vector<fake::DrawOp>& ops = H().drawOps;
    ASSERT_EQ(ops.size(), 10u);
    const BrRect frame = ops[5].rect;
    EXPECT_EQ(frame.right, 262);
    EXPECT_EQ(frame.bottom, 262);
    // A black ring around bitmap pixel (100, 50), a white one inside it.
    const fake::DrawOp& outer = ops[7];
    const fake::DrawOp& inner = ops[9];
    EXPECT_EQ(outer.rect.left, 101);
    EXPECT_EQ(outer.rect.top, 51);
    EXPECT_EQ(outer.rect.right, 107);
    EXPECT_EQ(outer.colour.red, 0);
    EXPECT_EQ(inner.rect.left, 102);
    EXPECT_EQ(inner.rect.bottom, 56);
    EXPECT_EQ(inner.colour.red, 65535);
    EXPECT_EQ(inner.colour.blue, 65535);
}

// The slider's 33 x 256 bitmap is drawn at row 3, column 6. The frame starts one pixel outside it,
// at left 5 and top 2, and the arrows' rows begin at knob 40.
TEST_F(FieldAndSlider, SliderDrawsBitmapArrowsAtTheKnobAndFrame) {
    slider->MakePixels(33, 256);
    slider->SetKnob(40);
    fake::Draw(SliderItem());
    EXPECT_EQ(gDisplays, std::vector<std::string>{"3,6 mode 0 33x256"});
    EXPECT_EQ(H().drawing, (std::vector<std::string>{"clearRect", "clearRect", "drawRightArrow",
                                                     "drawLeftArrow", "setColor 0", "drawRect"}));
    const std::vector<fake::DrawOp>& ops = H().drawOps;
    ASSERT_EQ(ops.size(), 6u);
    const BrRect right = ops[2].rect, left = ops[3].rect, frame = ops[5].rect;
    EXPECT_EQ(right.top, 40);
    EXPECT_EQ(right.bottom, 46);
    EXPECT_EQ(right.right, 5);
    EXPECT_EQ(left.left, 40);
    EXPECT_EQ(left.right, 45);
    EXPECT_EQ(frame.left, 5);
    EXPECT_EQ(frame.top, 2);
    EXPECT_EQ(frame.right, 40);
    EXPECT_EQ(frame.bottom, 259);
}

// With no window context, neither the display routine nor any host drawing call may run.
TEST_F(FieldAndSlider, NothingIsDrawnWithoutADeviceContext) {
    field->MakePixels(256, 256);
    slider->MakePixels(33, 256);
    H().windowContexts = false;
    fake::Draw(FieldItem());
    fake::Draw(SliderItem());
    EXPECT_TRUE(gDisplays.empty());
    EXPECT_TRUE(H().drawing.empty());
}

// The display routine is never called before MakePixels, but the rest of the drawing still
// happens.
TEST_F(FieldAndSlider, WithoutPixelsOnlyTheFrameIsDrawn) {
    fake::Draw(FieldItem());
    EXPECT_TRUE(gDisplays.empty());
    EXPECT_FALSE(H().drawing.empty());
}

// The SetUp handlers are deleted first, so the userData and draw checks see only what the failed
// constructions left on the items.
TEST_F(FieldAndSlider, WithoutADisplayRoutineConstructionFailsWithBadParameter) {
    delete field;
    delete slider;
    for (int32_t id : {PickerItem::kColorField, PickerItem::kChannelSlider}) {
        SCOPED_TRACE(id);
        try {
            // The result is discarded, because construction is expected to throw the int32_t code
            // instead of returning.
            if (id == PickerItem::kColorField) new Color_Flag_Handler(window, id, nullptr);
            else new Hue_Slider_Handler(window, id, nullptr);
            FAIL() << "constructed";
        } catch (int32_t code) {
            EXPECT_EQ(code, -50);
        }
        EXPECT_EQ(dialog->Find(id)->userData, nullptr);
        EXPECT_EQ(dialog->Find(id)->draw, nullptr);
    }
}

} // namespace
