/*
 * These tests exercise the colour hub, a ColorPlaneSelector, inside a picker window opened on RGB
 * 0, 0, 0. LoadColor pushes one colour into every field group, the hex field, the warning swatches
 * and the current quick swatch. Committing a typed field through Notify goes the other way: the
 * hub stores a colour in that group's space, then refreshes every view from it. Only Web Colors
 * changes what the fields show, while the stored colour and the selector values stay exact. A
 * warning offers a corrected colour that a click on its swatch applies.
 */
#include "PickerWindowTest.h"

#include "picker/BrindelUI.h"
#include "picker/ColorPlaneSelector.h"
#include "resources/PickerItems.h"

#include <array>
#include <string>

namespace {

using Values = std::array<int16_t, 4>;

class ColorHub : public PickerWindowTest {
protected:
    ColorHub() : PickerWindowTest(fake::PickerParams(BR_SPACE_RGB, 0, 0, 0)) {}
    void SetUp() override {
        // A fatal failure in the base SetUp stops here, before window is read for the hub.
        ASSERT_NO_FATAL_FAILURE(PickerWindowTest::SetUp());
        hub = window->Hub();
    }
    std::string Text(int32_t id) { return ItemOf(id).text; }
    void Load(int32_t space, int16_t c0, int16_t c1, int16_t c2, int16_t c3 = 0) {
        hub->LoadColor(ColorRecord(space, c0, c1, c2, c3), ColorChangeFlags::None());
    }
    // The user types text into a field and commits it.
    void Enter(int32_t id, const std::string& text) {
        ItemOf(id).text = text;
        fake::Notify(ItemOf(id));
    }
    std::array<std::string, 3> RgbTexts() {
        return {Text(PickerItem::kRedField), Text(PickerItem::kGreenField),
                Text(PickerItem::kBlueField)};
    }
    // Always four components, so three-channel spaces compare with a trailing zero.
    static Values Of(const ColorRecord& c) {
        return {c.Component(0), c.Component(1), c.Component(2), c.Component(3)};
    }

    ColorPlaneSelector* hub = nullptr;
};

TEST_F(ColorHub, BuildsEveryControlAndStartsOnTheFirstChannel) {
    EXPECT_EQ(hub->CurrentChannel(), PickerItem::kHsbHueRadio);
    // Relies on the field ids from kHsbHueField to kMunsellChromaField being contiguous.
    for (int32_t id = PickerItem::kHsbHueField; id <= PickerItem::kMunsellChromaField; ++id)
        EXPECT_NE(window->GetControl(id), nullptr) << id;
    for (int32_t id :
         {PickerItem::kHexField, PickerItem::kOnlyWebColors, PickerItem::kMunsellNotation,
          PickerItem::kSelectedColor, PickerItem::kQuickSwatches, PickerItem::kHvcWarningSwatch,
          PickerItem::kGamutWarningSwatch, PickerItem::kWebWarningSwatch})
        EXPECT_NE(window->GetControl(id), nullptr) << id;
    for (int32_t id = PickerItem::kHvcHueField; id <= PickerItem::kHvcChromaField; ++id) {
        EXPECT_TRUE(ItemOf(id).visible) << id;
        // Each Munsell field's id is three above its HVC counterpart.
        EXPECT_FALSE(ItemOf(id + 3).visible) << "Munsell field " << id + 3 << " starts hidden";
    }
}

TEST_F(ColorHub, LoadColorReachesEveryGroupAndTheHexField) {
    Load(kRGBSpace, 255, 128, 0);
    EXPECT_EQ(RgbTexts(), (std::array<std::string, 3>{"255", "128", "0"}));
    // RGB 255, 128, 0 gives a hue of 128 / 255 × 60 ≈ 30 degrees, at full saturation and
    // brightness.
    EXPECT_EQ(Text(PickerItem::kHsbHueField), "30");
    EXPECT_EQ(Text(PickerItem::kHsbSaturationField), "100");
    EXPECT_EQ(Text(PickerItem::kHsbBrightnessField), "100");
    EXPECT_EQ(Text(PickerItem::kHexField), "FF8000");
    EXPECT_EQ(hub->FieldValues(kLabGroup), Of(hub->Colour().InSpace(kLabSpace)));
    EXPECT_EQ(hub->FieldValues(kCmykGroup), Of(hub->Colour().InSpace(kCMYKSpace)));
    EXPECT_EQ(hub->FieldValues(kHvcGroup), Of(hub->Colour().InSpace(kHVCSpace)));
    // ValuesOf reads the selector values, while FieldValues reads what the fields show.
    EXPECT_EQ(hub->ValuesOf(kHsbGroup), Of(hub->Colour().InSpace(kHSBSpace)));

    // A record of another space keeps the hub's web-only flag and its space.
    hub->SetWebOnlyChecked(true);
    hub->LoadColor(ColorRecord(kLabSpace, 128, 128, 128), ColorChangeFlags::None());
    EXPECT_EQ(hub->Colour().Space(), kLabSpace);
    EXPECT_TRUE(hub->Colour().WebOnly());
}

// A committed field shows what it stored, so what the window shows is the
// colour it holds.
TEST_F(ColorHub, TypedFieldShowsWhatItStoredWhileEverythingElseFollows) {
    Load(kRGBSpace, 10, 20, 30);
    // 300 is beyond the red channel, so the stored value is clamped to 255 while green and blue
    // stay as they were.
    Enter(PickerItem::kRedField, "300");
    EXPECT_EQ(Of(hub->Colour()), (Values{255, 20, 30, 0}));
    EXPECT_EQ(hub->Colour().Space(), kRGBSpace);
    EXPECT_EQ(Text(PickerItem::kRedField), "255") << "the stored value, not the typed 300";
    EXPECT_EQ(Text(PickerItem::kHexField), "FF141E");
    EXPECT_EQ(hub->ValuesOf(kRgbGroup), (Values{255, 20, 30, 0}));
    EXPECT_EQ(hub->FieldValues(kHsbGroup), Of(hub->Colour().InSpace(kHSBSpace)));
    // The current quick swatch takes the typed colour too.
    EXPECT_EQ(Of(*hub->QuickSwatch(hub->CurrentSwatch())), (Values{255, 20, 30, 0}));

    // The HVC handler serves the Munsell view too; both views are one group.
    Enter(PickerItem::kMunsellHueField, "YR  5.00");
    EXPECT_EQ(hub->Colour().Space(), kHVCSpace);
    EXPECT_EQ(hub->Colour().Component(0), 38);
    EXPECT_EQ(Text(PickerItem::kMunsellHueField), "YR  4.72") << "38 is 53 degrees";
    EXPECT_EQ(Text(PickerItem::kHvcHueField), "53") << "the other view of the same hue";
}

TEST_F(ColorHub, HexFieldLoadsANewColourAndKeepsItsText) {
    Load(kRGBSpace, 255, 255, 255);
    // Sentinel text shows whether the RGB fields were refreshed at all.
    ItemOf(PickerItem::kRedField).text = "untouched";
    // The hex value matches the loaded colour, so nothing is reloaded.
    Enter(PickerItem::kHexField, "FFFFFF");
    EXPECT_EQ(Text(PickerItem::kRedField), "untouched") << "the same colour changes nothing";

    // Lower-case hex is accepted.
    Enter(PickerItem::kHexField, "0000ff");
    EXPECT_EQ(Of(hub->Colour()), (Values{0, 0, 255, 0}));
    EXPECT_EQ(RgbTexts(), (std::array<std::string, 3>{"0", "0", "255"}));
    EXPECT_EQ(Text(PickerItem::kHsbHueField), "240");
    EXPECT_EQ(Text(PickerItem::kHexField), "0000ff") << "the hex field keeps what was typed";
}

TEST_F(ColorHub, OnlyWebColorsSnapsFieldsButNotTheSelectors) {
    Load(kRGBSpace, 10, 20, 30);
    EXPECT_TRUE(hub->IsWarningShown(ColorPlaneSelector::kWebSafeWarning));
    // Web-safe channels are multiples of 51: 10 and 20 go to 0, and 30 is 21 from 51 but 30 from
    // 0, so it goes to 51.
    EXPECT_EQ(Of(hub->WarningColour(ColorPlaneSelector::kWebSafeWarning)), (Values{0, 0, 51, 0}));

    // Turning the option on re-snaps the fields from the stored colour.
    hub->SetWebOnlyChecked(true);
    EXPECT_EQ(RgbTexts(), (std::array<std::string, 3>{"0", "0", "51"}));
    EXPECT_EQ(Text(PickerItem::kHexField), "000033");
    EXPECT_EQ(hub->ValuesOf(kRgbGroup), (Values{10, 20, 30, 0})) << "the marker stays";
    EXPECT_EQ(Of(hub->Colour()), (Values{10, 20, 30, 0})) << "the colour itself is exact";
    // While snapping is on, the web-safe warning and its icon and swatch are hidden.
    EXPECT_FALSE(hub->IsWarningShown(ColorPlaneSelector::kWebSafeWarning));
    EXPECT_FALSE(ItemOf(PickerItem::kWebWarningIcon).visible);
    EXPECT_FALSE(ItemOf(PickerItem::kWebWarningSwatch).visible);

    // Turning it off restores the exact values and shows the swatch again.
    hub->SetWebOnlyChecked(false);
    EXPECT_EQ(RgbTexts(), (std::array<std::string, 3>{"10", "20", "30"}));
    EXPECT_TRUE(ItemOf(PickerItem::kWebWarningSwatch).visible);
}

// With Only Web Colors on, a typed field and a typed hex colour show the
// snapped colour the window returns, like every other group.
TEST_F(ColorHub, TypedValuesShowSnappedWhileOnlyWebColorsIsOn) {
    Load(kRGBSpace, 10, 20, 30);
    hub->SetWebOnlyChecked(true);
    // The typed 240 is stored exactly, but the field shows 255, its nearest multiple of 51, beside
    // the green and blue already snapped to 0 and 51.
    Enter(PickerItem::kRedField, "240");
    EXPECT_EQ(Of(hub->Colour()), (Values{240, 0, 51, 0})) << "with the green and blue shown";
    EXPECT_EQ(RgbTexts(), (std::array<std::string, 3>{"255", "0", "51"}));
    EXPECT_EQ(Text(PickerItem::kHexField), "FF0033");
    // 0A141E is stored exactly as 10, 20, 30, yet with snapping on the hex field shows the snapped
    // 000033, not the typed text.
    Enter(PickerItem::kHexField, "0A141E");
    EXPECT_EQ(Of(hub->Colour()), (Values{10, 20, 30, 0}));
    EXPECT_EQ(Text(PickerItem::kHexField), "000033");
    EXPECT_EQ(RgbTexts(), (std::array<std::string, 3>{"0", "0", "51"}));
}

TEST_F(ColorHub, MunsellNotationSwapsTheHvcFieldsInPlace) {
    Load(kRGBSpace, 200, 40, 90);
    const ColorRecord before = hub->Colour();
    hub->SetMunsellChecked(true);
    for (int32_t id = PickerItem::kHvcHueField; id <= PickerItem::kHvcChromaField; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(ItemOf(id).visible);
        EXPECT_TRUE(ItemOf(id + 3).visible);
        // Each Munsell field takes the place of its HVC field, with the same top-left.
        EXPECT_EQ(ItemOf(id).bounds.top, ItemOf(id + 3).bounds.top);
        EXPECT_EQ(ItemOf(id).bounds.left, ItemOf(id + 3).bounds.left);
    }
    for (int32_t label :
         {PickerItem::kHvcHueUnit, PickerItem::kHvcValueUnit, PickerItem::kHvcChromaUnit})
        EXPECT_FALSE(ItemOf(label).visible);
    // Switching views leaves the stored colour unchanged.
    EXPECT_TRUE(SameColor(hub->Colour(), before, false));
    // The Munsell hue text holds two spaces between its letters and its number.
    EXPECT_NE(Text(PickerItem::kMunsellHueField).find("  "), std::string::npos);

    hub->SetMunsellChecked(false);
    EXPECT_TRUE(ItemOf(PickerItem::kHvcHueField).visible);
    EXPECT_FALSE(ItemOf(PickerItem::kMunsellHueField).visible);
    EXPECT_TRUE(ItemOf(PickerItem::kHvcHueUnit).visible);
}

TEST_F(ColorHub, GamutWarningShowsItsColourAndAClickAppliesIt) {
    // The test relies on pure blue falling outside the CMYK gamut, and the offered colour is a
    // CMYK record.
    Load(kRGBSpace, 0, 0, 255);
    ASSERT_TRUE(hub->IsWarningShown(ColorPlaneSelector::kGamutWarning));
    EXPECT_TRUE(ItemOf(PickerItem::kGamutWarningIcon).visible);
    EXPECT_TRUE(ItemOf(PickerItem::kGamutWarningSwatch).visible);
    const ColorRecord inside = hub->WarningColour(ColorPlaneSelector::kGamutWarning);
    EXPECT_EQ(inside.Space(), kCMYKSpace);

    fake::Item& swatch = ItemOf(PickerItem::kGamutWarningSwatch);
    // A press, then a release inside the swatch, applies the offered colour, after which the
    // warning hides.
    fake::Track(swatch, BR_ADM_ACTION_BUTTON_PRESSED, {2, 2});
    fake::Track(swatch, BR_ADM_ACTION_BUTTON_RELEASED, {2, 2});
    EXPECT_TRUE(SameColor(hub->Colour(), inside, false));
    EXPECT_FALSE(hub->IsWarningShown(ColorPlaneSelector::kGamutWarning));
    EXPECT_FALSE(ItemOf(PickerItem::kGamutWarningIcon).visible);
    EXPECT_FALSE(ItemOf(PickerItem::kGamutWarningSwatch).visible);
}

TEST_F(ColorHub, HvcWarningOffersTheMostChromaTheModelHolds) {
    // The offered colour keeps the hue and value components and lowers chroma into the open range
    // between 0 and 255.
    Load(kHVCSpace, 0, 128, 255);
    EXPECT_TRUE(hub->IsWarningShown(ColorPlaneSelector::kHvcRangeWarning));
    const ColorRecord nearest = hub->WarningColour(ColorPlaneSelector::kHvcRangeWarning);
    EXPECT_EQ(nearest.Space(), kHVCSpace);
    EXPECT_EQ(nearest.Component(0), 0);
    EXPECT_EQ(nearest.Component(1), 128);
    EXPECT_LT(nearest.Component(2), 255);
    EXPECT_GT(nearest.Component(2), 0);

    // Mid grey raises neither the HVC-range warning nor the gamut warning.
    Load(kRGBSpace, 128, 128, 128);
    EXPECT_FALSE(hub->IsWarningShown(ColorPlaneSelector::kHvcRangeWarning));
    EXPECT_FALSE(hub->IsWarningShown(ColorPlaneSelector::kGamutWarning));
    EXPECT_FALSE(ItemOf(PickerItem::kHvcWarningSwatch).visible);
}

TEST_F(ColorHub, TheCurrentQuickSwatchFollowsUnlessTheChangeKeepsIt) {
    hub->SetCurrentSwatch(4);
    const ColorRecord fifth = *hub->QuickSwatch(5);
    Load(kRGBSpace, 1, 2, 3);
    EXPECT_EQ(Of(*hub->QuickSwatch(4)), (Values{1, 2, 3, 0}));
    // KeepQuickSwatch leaves the current swatch and its neighbour as they were.
    hub->LoadColor(ColorRecord(kRGBSpace, 9, 9, 9), ColorChangeFlags::KeepQuickSwatch());
    EXPECT_EQ(Of(*hub->QuickSwatch(4)), (Values{1, 2, 3, 0}));
    EXPECT_TRUE(SameColor(*hub->QuickSwatch(5), fifth, false));

    // Index 12 is refused and the current swatch stays 4; QuickSwatch gives an empty optional for
    // 12 and -1.
    hub->SetCurrentSwatch(12);
    EXPECT_EQ(hub->CurrentSwatch(), 4);
    EXPECT_FALSE(hub->QuickSwatch(12).has_value());
    EXPECT_FALSE(hub->QuickSwatch(-1).has_value());
}

TEST_F(ColorHub, ChannelSwitchGoesThroughTheSelectorViews) {
    hub->SelectChannel(PickerItem::kHvcChromaRadio);
    EXPECT_EQ(hub->CurrentChannel(), PickerItem::kHvcChromaRadio);
    EXPECT_TRUE(ItemOf(PickerItem::kHvcChromaRadio).booleanValue);
    // An id that is not a channel radio button leaves the channel unchanged.
    hub->SelectChannel(PickerItem::kRedField);
    EXPECT_EQ(hub->CurrentChannel(), PickerItem::kHvcChromaRadio) << "not a channel button";
}

TEST_F(ColorHub, TheEyedropperFillsTheCurrentQuickSwatch) {
    hub->SetCurrentSwatch(2);
    // The fake host returns this pixel when the screen is sampled.
    H().screenPixel[0] = 12;
    H().screenPixel[1] = 34;
    H().screenPixel[2] = 56;
    // A readable screen returns true, fills the current quick swatch and loads the colour into the
    // fields.
    EXPECT_TRUE(window->OutsideMouse(2, 300, 300));
    EXPECT_EQ(Of(*hub->QuickSwatch(2)), (Values{12, 34, 56, 0}));
    EXPECT_EQ(RgbTexts(), (std::array<std::string, 3>{"12", "34", "56"}));
    // When the screen cannot be read the call returns false and the hub's colour is untouched.
    H().screenReadable = false;
    EXPECT_FALSE(window->OutsideMouse(1, 300, 300));
    EXPECT_EQ(Of(hub->Colour()), (Values{12, 34, 56, 0}));
}

} // namespace
