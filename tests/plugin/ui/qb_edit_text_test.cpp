#include "PickerDialogTest.h"

#include "resources/PickerItems.h"
#include "ui/Dialog_Runner.h"
#include "ui/QbEditText.h"
#include "ui/Window_Links.h"

#include <array>
#include <string>
#include <vector>

namespace {

// A window on the picker's dialog that answers as the picker window does,
// so fields take over their pop-up sliders.
class PickerStandIn : public Dialog_Runner, public Picker_Window_Link {
public:
    using Dialog_Runner::Dialog_Runner;
    // Every link method is empty or returns null, because these tests only need the window to be a
    // picker link.
    void SetCurrentColor(const ColorRecord&, ColorChangeFlags) override {}
    void HexadecimalChanged(uint16_t, uint16_t, uint16_t) override {}
    void SetPaletteOrder(int32_t) override {}
    ColorPlaneSelector* Hub() const override { return nullptr; }
    void TogglePaletteSection() override {}
    void ToggleResultsSection() override {}
};

// What the handlers heard, in order.
struct Owner {
    // Names of the handler calls, in the order they came.
    std::vector<std::string> calls;
    std::vector<double> values;
    // Storage for integer fields; each test sets it before the field reads it.
    int16_t stored = 0;
    // Storage for float fields.
    float setting = 0.0f;
};

// Records what the field had stored when the typing handler ran, reading the float or integer
// storage by the field's own kind.
void Typing(QbEditText* field, void* owner) {
    auto* o = static_cast<Owner*>(owner);
    o->calls.emplace_back("typing");
    o->values.push_back(field->IsFloat() ? o->setting : o->stored);
}

void Change(QbEditText* field, void* owner) {
    auto* o = static_cast<Owner*>(owner);
    o->calls.emplace_back("change");
    o->values.push_back(field->IsFloat() ? o->setting : o->stored);
}

// Fixture whose fields all write into the same Owner; IntField and FloatField choose which member
// they point at.
class EditText : public PickerDialogTest<PickerStandIn> {
protected:
    // Each call makes a new field on the item, so tests delete it before binding the same id
    // again.
    QbEditText* IntField(FieldKind kind, int32_t id = PickerItem::kRedField) {
        return new QbEditText(window, kind, id, &owner.stored, &Typing, &owner, &Change);
    }
    // The float storage and a float item, the accuracy field, by default.
    QbEditText* FloatField(FieldKind kind, int32_t id = PickerItem::kAccuracyField) {
        return new QbEditText(window, kind, id, &owner.setting, &Typing, &owner, &Change);
    }
    // The user types text and commits it.
    void Commit(int32_t id, const std::string& text) {
        // The text is set first and then the item notified, just as a committed edit reaches the
        // field.
        ItemOf(id).text = text;
        fake::Notify(ItemOf(id));
    }

    Owner owner;
};

// The stored byte scale maps to each kind's display scale, e.g. HVC hue 128 * 360 / 256 = 180,
// percent 128 * 100 / 256 = 50, Lab 0 - 128 = -128, and CMYK percent 0 shown as 100.
TEST_F(EditText, ShowsTheStoredValueOnTheKindsScale) {
    struct Case {
        FieldKind kind;
        int16_t stored;
        float maximum;
        const char* shown;
    };
    // Munsell unit cases set a float range so that stored 255 shows the given maximum, e.g. 10.75.
    const std::array<Case, 10> cases{{
        {FieldKind::HsbHue, 359, 0, "359"},
        {FieldKind::HvcHue, 128, 0, "180"},
        {FieldKind::RgbComponent, 200, 0, "200"},
        {FieldKind::Percent, 128, 0, "50"},
        {FieldKind::LabAxis, 0, 0, "-128"},
        {FieldKind::CmykPercent, 0, 0, "100"},
        {FieldKind::MunsellHue, 0, 0, "R  0.00"},
        {FieldKind::MunsellUnits, 255, kMunsellValueMaximum, "10.75"},
        {FieldKind::MunsellUnits, 0, kMunsellChromaMaximum, "0.00"},
        {FieldKind::PaletteContrast, 86, 0, "86"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        owner.stored = c.stored;
        QbEditText* field = IntField(c.kind);
        // Only Munsell unit kinds need a range; a maximum of 0 marks cases that skip it.
        if (c.maximum > 0) field->SetFloatRange(0, c.maximum);
        field->Update();
        EXPECT_EQ(ItemOf(PickerItem::kRedField).text, c.shown);
        delete field;
    }
}

// A commit stores the typed number by the kind's rule and shows what it
// stored, so text and value agree; a text that is no number keeps the value
// it had (no hidden 0 behind an old text).
TEST_F(EditText, ReadsTypedTextIntoTheStoredScaleAndShowsWhatItStored) {
    // Each case types text into a field whose storage starts at 77, then checks the stored byte
    // and the text written back.
    struct Case {
        FieldKind kind;
        const char* typed;
        float maximum;
        int16_t stored;
        const char* shownAfter;
    };
    // Worked cases: HVC hue 359 * 256 / 360 = 255.3 stores 255 and 360 wraps to 0; Lab -4.8
    // truncates to -4 and stores 124; RGB 300 clamps to 255; Munsell 5.3 of 10.75 stores 126,
    // shown as 5.31; a chroma of 99 clamps to 22.
    const std::array<Case, 18> cases{{
        {FieldKind::HvcHue, "360", 0, 0, "0"},
        {FieldKind::HvcHue, "359", 0, 255, "359"},
        {FieldKind::HsbHue, "360", 0, 0, "0"},
        {FieldKind::HsbHue, "12.9", 0, 12, "12"},
        {FieldKind::Percent, "9.7", 0, 23, "9"},
        {FieldKind::CmykPercent, "100", 0, 0, "100"},
        {FieldKind::LabAxis, "-128", 0, 0, "-128"},
        {FieldKind::LabAxis, "-4.8", 0, 124, "-4"},
        {FieldKind::LabAxis, "127", 0, 255, "127"},
        {FieldKind::RgbComponent, "300", 0, 255, "255"},
        {FieldKind::RgbComponent, "-4", 0, 0, "0"},
        {FieldKind::RgbComponent, "abc", 0, 77, "77"},
        {FieldKind::RgbComponent, "", 0, 77, "77"},
        {FieldKind::RgbComponent, "nan", 0, 77, "77"},
        {FieldKind::MunsellHue, "YR  5.00", 0, 38, "YR  4.72"},
        {FieldKind::MunsellHue, "\xC3\xA9:1:2:3", 0, 0, "R  0.00"},
        {FieldKind::MunsellUnits, "5.3", kMunsellValueMaximum, 126, "5.31"},
        {FieldKind::MunsellUnits, "99", kMunsellChromaMaximum, 255, "22.00"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Reset per case, so an unreadable entry shows 77 unchanged.
        owner.stored = 77;
        QbEditText* field = IntField(c.kind);
        if (c.maximum > 0) field->SetFloatRange(0, c.maximum);
        // Commit sets the text and notifies, which runs the field's read and write back.
        Commit(PickerItem::kRedField, c.typed);
        EXPECT_EQ(owner.stored, c.stored);
        EXPECT_EQ(ItemOf(PickerItem::kRedField).text, c.shownAfter);
        delete field;
    }
}

// Without a typing handler a key stroke stores nothing: the host may still
// refuse the text at the commit and put the old one back.
TEST_F(EditText, KeystrokesLeaveTheValueToTheCommit) {
    // No typing handler is passed, so a key stroke has no one to report to.
    QbEditText* field = new QbEditText(window, FieldKind::RgbComponent, PickerItem::kRedField,
                                       &owner.stored, nullptr, &owner, &Change);
    owner.stored = 10;
    fake::Item& item = ItemOf(PickerItem::kRedField);
    item.text = "x";
    fake::Track(item, BR_ADM_ACTION_KEY_STROKE, {});
    EXPECT_EQ(owner.stored, 10);
    EXPECT_EQ(item.text, "x") << "the typed text stays until the commit";
    EXPECT_TRUE(owner.calls.empty());
    delete field;
}

// SetKind takes a raw int from 0 to 12 and sets the item's text length, units and integer or float
// range for that kind; values outside are refused.
TEST_F(EditText, KindSetsLengthUnitsAndRanges) {
    struct Case {
        int32_t kind;
        int32_t length;
        int32_t units; // -1: left as it was
        bool intRange;
        double minimum, maximum;
    };
    // Kinds 0 and 7 leave the units untouched; kinds 9 and 10 set float ranges instead of integer
    // ones.
    const std::array<Case, 13> cases{{
        {0, 3, -1, false, 0, 0},
        {1, 3, BR_ADM_UNITS_DEGREES, true, 0, 360},
        {2, 3, BR_ADM_UNITS_DEGREES, true, 0, 360},
        {3, 3, BR_ADM_UNITS_NONE, true, 0, 255},
        {4, 3, BR_ADM_UNITS_PERCENT, true, 0, 100},
        {5, 4, BR_ADM_UNITS_NONE, true, -128, 127},
        {6, 3, BR_ADM_UNITS_PERCENT, true, 0, 100},
        {7, 36, -1, false, 0, 0},
        {8, 6, BR_ADM_UNITS_NONE, false, 0, 0},
        {9, 6, BR_ADM_UNITS_NONE, false, 0.5, 5.0},
        {10, 7, BR_ADM_UNITS_NONE, false, 1.0, 5.0},
        {11, 3, BR_ADM_UNITS_PERCENT, true, 0, 100},
        {12, 3, BR_ADM_UNITS_NONE, true, 0, 86},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fake::Item& item = ItemOf(PickerItem::kRedField);
        // The item's recorded settings are reset before each field, so leftovers from the previous
        // case cannot pass the checks.
        item.units = -1;
        item.hasIntRange = item.hasFloatRange = false;
        QbEditText* field = IntField(FieldKind::Unset);
        // Reset again after construction, so only what SetKind writes is seen.
        item.units = -1;
        // SetKind returns true for each kind in range.
        ASSERT_TRUE(field->SetKind(c.kind));
        EXPECT_EQ(field->GetKind(), static_cast<FieldKind>(c.kind));
        EXPECT_EQ(item.maxTextLength, c.length);
        EXPECT_EQ(item.units, c.units);
        EXPECT_EQ(item.hasIntRange, c.intRange);
        if (c.intRange) {
            EXPECT_EQ(item.minInt, c.minimum);
            EXPECT_EQ(item.maxInt, c.maximum);
        }
        // Only kinds 9 and 10 set a float range; the field's Minimum must agree with the item.
        if (c.kind == 9 || c.kind == 10) {
            EXPECT_FLOAT_EQ(item.minFloat, c.minimum);
            EXPECT_FLOAT_EQ(item.maxFloat, c.maximum);
            EXPECT_FLOAT_EQ(field->Minimum(), c.minimum);
        }
        EXPECT_EQ(item.textToFloat != nullptr, c.kind == 10) << "only the ratio reads its own text";
        delete field;
    }
    // 13 and -1 are refused, and the kind stays Percent.
    QbEditText* field = IntField(FieldKind::Percent);
    EXPECT_FALSE(field->SetKind(13));
    EXPECT_FALSE(field->SetKind(-1));
    EXPECT_EQ(field->GetKind(), FieldKind::Percent);
    delete field;
}

// Float kinds show proportions as 1:n and accuracy with two decimals, and read typed text within
// their range, e.g. proportion "1:9" clamps to 5 and "4" reads as 4.
TEST_F(EditText, FloatFieldsShowAndReadTheirSettings) {
    struct Case {
        FieldKind kind;
        float value;
        const char* shown;
        const char* typed;
        float read;
    };
    // "junk" for accuracy leaves the value 1.0 it already had.
    const std::array<Case, 6> cases{{
        {FieldKind::PaletteProportion, 2.0f, "1:2", "1:3.5", 3.5f},
        {FieldKind::PaletteProportion, 2.5f, "1:2.5", "4", 4.0f},
        {FieldKind::PaletteProportion, 3.0f, "1:3", "1:9", 5.0f},
        {FieldKind::PaletteProportion, 3.0f, "1:3", "1:x", 1.0f},
        {FieldKind::PaletteAccuracy, 0.5f, "0.50", "2.25", 2.25f},
        {FieldKind::PaletteAccuracy, 1.0f, "1.00", "junk", 1.0f},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        owner.setting = c.value;
        QbEditText* field = FloatField(c.kind);
        EXPECT_EQ(ItemOf(PickerItem::kAccuracyField).text, c.shown);
        Commit(PickerItem::kAccuracyField, c.typed);
        EXPECT_FLOAT_EQ(owner.setting, c.read);
        delete field;
    }
}

// A key stroke calls the typing handler and still lets the host type the key, while the final
// commit calls the change handler.
TEST_F(EditText, KeystrokesCallTheTypingHandlerAndCommitsTheChangeHandler) {
    QbEditText* field = IntField(FieldKind::RgbComponent);
    fake::Item& item = ItemOf(PickerItem::kRedField);
    item.text = "4";
    // Track returns true, and the host's default tracking also ran once.
    EXPECT_TRUE(fake::Track(item, BR_ADM_ACTION_KEY_STROKE, {}));
    EXPECT_EQ(item.defaultTracks, 1) << "the host still types the key";
    item.text = "42";
    // A press followed by an intermediate change calls neither handler, as the recorded calls
    // show.
    fake::Track(item, BR_ADM_ACTION_BUTTON_PRESSED, {});
    // An intermediate change notification is sent before the final commit.
    fake::Notify(item, BR_ADM_INTERMEDIATE_CHANGED);
    fake::Notify(item);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"typing", "change"}));
    EXPECT_EQ(owner.values, (std::vector<double>{4, 42}));
    delete field;
}

// Attaching the slider takes 16 pixels from the field's right edge for a slider inset by one
// pixel, and maps the value onto 0..100.
TEST_F(EditText, SliderTakesItsPlaceAndFollowsTheValue) {
    fake::Item& fieldItem = ItemOf(PickerItem::kDepthField);
    fake::Item& slider = ItemOf(PickerItem::kDepthPopup);
    const BrRect before = fieldItem.bounds;
    owner.setting = 90;
    QbEditText* field = FloatField(FieldKind::Unset, PickerItem::kDepthField);
    // With a range of 0..360, the value 90 shows on the slider as 90 / 360 * 100 = 25.
    field->SetFloatRange(0, 360);
    field->AttachSlider(true);
    ASSERT_EQ(field->Slider(), slider.Ref());
    // The slider spans right - 16 to right - 1, one pixel in from the top and bottom.
    EXPECT_EQ(slider.bounds.left, before.right - 16);
    EXPECT_EQ(slider.bounds.right, before.right - 1);
    EXPECT_EQ(slider.bounds.top, before.top + 1);
    EXPECT_EQ(slider.bounds.bottom, before.bottom - 1);
    EXPECT_EQ(fieldItem.bounds.right, before.right - 16);
    EXPECT_TRUE(slider.popupSliderLive);
    EXPECT_TRUE(slider.enabled);
    EXPECT_FLOAT_EQ(slider.maxFloat, 100.0f);
    EXPECT_FLOAT_EQ(slider.floatValue, 25.0f);

    // Attaching again does not shrink the field a second time.
    field->AttachSlider(true);
    EXPECT_EQ(fieldItem.bounds.right, before.right - 16) << "a second attach changes nothing";
    delete field;
}

// Only the slider's intermediate-change notification stores a value, mapped back from 0..100 onto
// the field's range, and calls both handlers.
TEST_F(EditText, MovingTheSliderStoresTheValueAndCallsBothHandlers) {
    owner.setting = 0.5f;
    QbEditText* accuracy = FloatField(FieldKind::PaletteAccuracy);
    accuracy->AttachSlider(true);
    fake::Item& accuracySlider = ItemOf(PickerItem::kAccuracyPopup);
    // The accuracy range 0.5..5 maps slider 50 to 0.5 + 0.5 * 4.5 = 2.75.
    accuracySlider.floatValue = 50;
    fake::Notify(accuracySlider, BR_ADM_INTERMEDIATE_CHANGED);
    EXPECT_FLOAT_EQ(owner.setting, 2.75f);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"typing", "change"}));
    EXPECT_EQ(ItemOf(PickerItem::kAccuracyField).text, "0.50") << "the text is not refreshed";

    owner.calls.clear();
    // An integer field on the depth item, with its own slider.
    QbEditText* depth = IntField(FieldKind::PaletteDepth, PickerItem::kDepthField);
    depth->SetFloatRange(0, 100);
    depth->AttachSlider(true);
    fake::Item& depthSlider = ItemOf(PickerItem::kDepthPopup);
    // Range 0..100 maps 42.7 back to 42.7, stored truncated as 42.
    depthSlider.floatValue = 42.7f;
    // A final user change from the slider alone calls neither handler.
    fake::Notify(depthSlider, BR_ADM_USER_CHANGED);
    EXPECT_TRUE(owner.calls.empty()) << "only the live notifier moves the value";
    fake::Notify(depthSlider, BR_ADM_INTERMEDIATE_CHANGED);
    EXPECT_EQ(owner.stored, 42);

    // A forgotten or destroyed field no longer hears its slider.
    owner.calls.clear();
    // Detaching and deleting both leave the slider items in place but stop them calling into the
    // fields.
    depth->AttachSlider(false);
    fake::Notify(depthSlider, BR_ADM_INTERMEDIATE_CHANGED);
    delete accuracy;
    fake::Notify(accuracySlider, BR_ADM_INTERMEDIATE_CHANGED);
    fake::Draw(accuracySlider);
    EXPECT_TRUE(owner.calls.empty());
    delete depth;
}

// A field gets no slider when its dialog has no item at the slider's id or when its window is not
// a picker link.
TEST_F(EditText, NoSliderOutsideThePickerWindowOrWithoutItsButton) {
    QbEditText* red = IntField(FieldKind::RgbComponent);
    red->AttachSlider(true);
    EXPECT_EQ(red->Slider(), nullptr) << "the red field has no button at its id + 10000";
    delete red;

    // A plain runner on the same resource has the depth slider item, but is not a picker window
    // link.
    Dialog_Runner plain(reinterpret_cast<BrPluginRef>(&H()));
    ASSERT_TRUE(plain.Create(nullptr, "Other", 16001));
    auto* depth = new QbEditText(&plain, FieldKind::PaletteDepth, PickerItem::kDepthField,
                                 &owner.stored, nullptr, &owner, nullptr);
    depth->AttachSlider(true);
    EXPECT_EQ(depth->Slider(), nullptr);
}

// The attached slider draws a framed rectangle; hiding the field hides the slider and invalidates
// one rectangle to erase its frame.
TEST_F(EditText, HidingHidesTheSliderAndErasesItsFrame) {
    QbEditText* field = FloatField(FieldKind::PaletteAccuracy);
    field->AttachSlider(true);
    H().drawing.clear();
    fake::Draw(ItemOf(PickerItem::kAccuracyPopup));
    EXPECT_EQ(H().drawing, (std::vector<std::string>{"setRGBColor", "drawRect"}));

    // Counted before hiding so the check sees exactly the one extra invalidation.
    const int32_t redraws = dialog->invalidatedRects;
    field->SetVisible(false);
    EXPECT_FALSE(ItemOf(PickerItem::kAccuracyField).visible);
    EXPECT_FALSE(ItemOf(PickerItem::kAccuracyPopup).visible);
    EXPECT_EQ(dialog->invalidatedRects, redraws + 1);
    field->SetVisible(true);
    EXPECT_TRUE(ItemOf(PickerItem::kAccuracyField).visible);
    EXPECT_TRUE(ItemOf(PickerItem::kAccuracyPopup).visible);
    delete field;
}

// SetBold switches the item between the bold and normal dialog fonts, and IsBold reports the
// current choice.
TEST_F(EditText, BoldFont) {
    QbEditText* field = IntField(FieldKind::RgbComponent);
    field->SetBold(true);
    EXPECT_TRUE(field->IsBold());
    EXPECT_EQ(ItemOf(PickerItem::kRedField).font, BR_ADM_FONT_BOLD_DIALOG);
    field->SetBold(false);
    EXPECT_FALSE(field->IsBold());
    EXPECT_EQ(ItemOf(PickerItem::kRedField).font, BR_ADM_FONT_DIALOG);
    delete field;
}

} // namespace
