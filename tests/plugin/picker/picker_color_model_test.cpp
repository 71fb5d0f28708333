// The picker's colour model without a window, over the real colour services
// and HVC model: a colour in, every group's values, the hexadecimal RGB and
// the warnings out; and what each way in makes of the colour.
#include "RealColourTest.h"

#include "picker/NumericFields.h"
#include "picker/Picker_Color_Model.h"

#include <array>

namespace {

using Values = SelectorValues;
using PickerColorModel = RealColourTest<>;

Values Of(const ColorRecord& c) {
    return {c.Component(0), c.Component(1), c.Component(2), c.Component(3)};
}

// Each group's field values are the colour in that group's space (snapped
// while the colour is), the selectors' value sets never snapped, the
// hexadecimal RGB the snapped RGB; the warnings follow the one rule.
TEST_F(PickerColorModel, DeriveGivesEveryGroupTheColourInItsSpace) {
    struct Case {
        ColorRecord colour;
        bool webOnly;
        Values rgbFields;
        std::array<uint16_t, 3> hex;
        bool webWarning;
    };
    const std::array<Case, 4> cases{{
        {ColorRecord(kRGBSpace, 10, 20, 30), false, {10, 20, 30, 0}, {10, 20, 30}, true},
        {ColorRecord(kRGBSpace, 10, 20, 30), true, {0, 0, 51, 0}, {0, 0, 51}, false},
        {ColorRecord(kHSBSpace, 240, 255, 255), false, {0, 0, 255, 0}, {0, 0, 255}, false},
        {ColorRecord(kRGBSpace, 51, 102, 153), false, {51, 102, 153, 0}, {51, 102, 153}, false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hex[0] << "," << c.hex[1] << "," << c.hex[2]
                                        << " web-only " << c.webOnly);
        ColorRecord edited;
        Picker_Color_Model model(edited);
        model.SetWebOnly(c.webOnly);
        model.Load(c.colour);
        model.Derive(kNoGroup);
        EXPECT_EQ(model.FieldValues(kRgbGroup), c.rgbFields);
        EXPECT_EQ(model.HexRgb(), c.hex);
        for (FieldGroup group : {kHsbGroup, kLabGroup, kHvcGroup, kCmykGroup}) {
            Values expected{};
            edited.ConvertTo(SpaceOfGroup(group), expected.data(), nullptr);
            EXPECT_EQ(model.FieldValues(group), expected) << group;
        }
        for (FieldGroup group : {kHsbGroup, kRgbGroup, kLabGroup, kHvcGroup})
            EXPECT_EQ(model.SelectorValuesOf(group), Of(c.colour.InSpace(SpaceOfGroup(group))))
                << "selectors are never snapped: " << group;
        EXPECT_EQ(model.Warnings(colour->HvcHandle()).webSafe.shown, c.webWarning);
    }
}

// A typed group becomes the colour in its own space; a skipped group keeps
// its values; the hexadecimal field's colour comes in as RGB.
TEST_F(PickerColorModel, EnterAndEnterHexMakeTheColourThatIsShown) {
    ColorRecord edited;
    Picker_Color_Model model(edited);
    model.Load(ColorRecord(kRGBSpace, 10, 20, 30));
    model.Derive(kNoGroup);
    model.FieldValues(kLabGroup)[0] = 128;
    model.Enter(kLabGroup);
    EXPECT_EQ(edited.Space(), kLabSpace);
    EXPECT_EQ(edited.Component(0), 128);
    EXPECT_EQ(model.SelectorValuesOf(kLabGroup), model.FieldValues(kLabGroup));
    const Values typed = model.FieldValues(kLabGroup);
    model.Derive(kLabGroup);
    EXPECT_EQ(model.FieldValues(kLabGroup), typed);
    EXPECT_EQ(model.TypedGroupSkipped(kLabGroup), kLabGroup);

    model.EnterHex(0, 0, 255);
    EXPECT_EQ(Of(edited), (Values{0, 0, 255, 0}));
    model.Derive(kHexGroup);
    EXPECT_EQ(model.FieldValues(kHsbGroup)[0], 240);

    // While snapping, nothing is left as typed: the window shows the snapped
    // colour it returns.
    model.SetWebOnly(true);
    EXPECT_EQ(model.TypedGroupSkipped(kRgbGroup), kNoGroup);
    EXPECT_EQ(model.TypedGroupSkipped(kHexGroup), kNoGroup);
}

} // namespace
