/*
 * Tests the range selector panel of the palette window through the fake dialog items. It covers
 * how the three modes relabel and show their fields, how base colours and the contrast meter's
 * halves follow the current colour, how contrasts are rounded and written, how typed settings are
 * kept in range, and whether creating a palette gives what the generator gives. Item changes go
 * through fake::Notify and meter presses through fake::Track, and results are read back from item
 * text, visibility and the panel's accessors. ShownContrast and ContrastText are also tested
 * without a window.
 */
#include "PaletteWindowTest.h"

#include "colour/TextNumber.h"
#include "palette/PaletteContrast.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using RangeSelector = PaletteWindowTest;

// Three distinct RGB colours, used as bases, meter halves and the current colour.
const ColorRecord kRed(kRGBSpace, 220, 30, 30);
const ColorRecord kBlue(kRGBSpace, 30, 40, 200);
const ColorRecord kGrey(kRGBSpace, 128, 128, 128);

// Shorthand for SameColor with its third argument false.
bool Same(const ColorRecord& a, const ColorRecord& b) { return SameColor(a, b, false); }

// Parses the leading number of an item's text; text with no number gives 0.
double NumberIn(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST_F(RangeSelector, ModesRelabelAndShowTheirFields) {
    struct Case {
        int32_t radio;
        Palette_Mode mode;
        const char* between;
        const char* settingLabel;
        bool second, settingAndAccuracy, contrast, proportion;
    };
    // The last row returns to Proportional after Range, so the fields Range hid must come back.
    const std::array<Case, 4> cases{{
        {PickerItem::kProportionalRadio, Proportional, "Between:", "Proportion:", true, true, false,
         true},
        {PickerItem::kAutoRangeRadio, AutoRange, "From:", "Range:", false, false, false, false},
        {PickerItem::kRangeRadio, Range, "From:", "Range:", false, true, true, false},
        {PickerItem::kProportionalRadio, Proportional, "Between:", "Proportion:", true, true, false,
         true},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        fake::Notify(ItemOf(c.radio));
        EXPECT_EQ(Panel().ModeSelected(), c.mode);
        EXPECT_TRUE(ItemOf(c.radio).booleanValue);
        EXPECT_EQ(ItemOf(PickerItem::kBetweenLabel).text, c.between);
        EXPECT_EQ(ItemOf(PickerItem::kProportionLabel).text, c.settingLabel);
        EXPECT_EQ(ItemOf(PickerItem::kSecondBaseSwatch).visible, c.second);
        EXPECT_EQ(ItemOf(PickerItem::kAndLabel).visible, c.second);
        // The setting label and the accuracy items appear in Range and Proportional only.
        for (int32_t id : {PickerItem::kProportionLabel, PickerItem::kAccuracyLabel,
                           PickerItem::kAccuracyField, PickerItem::kAccuracyPopup})
            EXPECT_EQ(ItemOf(id).visible, c.settingAndAccuracy) << id;
        EXPECT_EQ(ItemOf(PickerItem::kContrastField).visible, c.contrast);
        EXPECT_EQ(ItemOf(PickerItem::kProportionField).visible, c.proportion);
        EXPECT_EQ(ItemOf(PickerItem::kProportionPopup).visible, c.proportion);
        // The depth items appear in every mode.
        for (int32_t id :
             {PickerItem::kDepthLabel, PickerItem::kDepthField, PickerItem::kDepthPopup})
            EXPECT_TRUE(ItemOf(id).visible) << id;
    }
}

TEST_F(RangeSelector, AClosedSectionKeepsItsFieldsHiddenUntilItOpens) {
    // Closes section 0 before the mode change, so only labels can change while it stays closed.
    window->SetSectionOpen(0, false);
    Panel().SelectMode(Proportional);
    // Labels follow the mode even while the section is closed.
    EXPECT_EQ(ItemOf(PickerItem::kBetweenLabel).text, "Between:");
    EXPECT_FALSE(ItemOf(PickerItem::kProportionField).visible);
    window->SetSectionOpen(0, true);
    EXPECT_TRUE(ItemOf(PickerItem::kProportionField).visible);
    EXPECT_TRUE(ItemOf(PickerItem::kProportionPopup).visible);
    EXPECT_FALSE(ItemOf(PickerItem::kContrastField).visible) << "the mode's own fields only";
}

TEST_F(RangeSelector, BaseColoursFollowTheModeAndTheCurrentColour) {
    // Range: every colour moves both bases and the selected meter half.
    window->SetCurrentColor(kRed, ColorChangeFlags::None());
    EXPECT_TRUE(Same(Panel().BaseFirst(), kRed));
    EXPECT_TRUE(Same(Panel().BaseSecond(), kRed));
    EXPECT_TRUE(Same(Panel().MeterLeft(), kRed));
    // The right half is now selected, and the left half keeps kRed.
    Panel().SelectRightHalf(true);
    window->SetCurrentColor(kBlue, ColorChangeFlags::None());
    EXPECT_TRUE(Same(Panel().MeterRight(), kBlue));
    EXPECT_TRUE(Same(Panel().MeterLeft(), kRed));
    EXPECT_TRUE(Same(Panel().BaseFirst(), kBlue));

    // To Proportional: left half to the first base, right half to the second.
    Panel().SelectMode(Proportional);
    EXPECT_TRUE(Same(Panel().BaseFirst(), kRed));
    EXPECT_TRUE(Same(Panel().BaseSecond(), kBlue));
    // Proportional: only the selected half and its base move.
    window->SetCurrentColor(kGrey, ColorChangeFlags::None());
    // With the right half selected, only the second base and the right half take kGrey.
    EXPECT_TRUE(Same(Panel().BaseFirst(), kRed));
    EXPECT_TRUE(Same(Panel().BaseSecond(), kGrey));
    EXPECT_TRUE(Same(Panel().MeterRight(), kGrey));

    // Back to Range: the selected half goes into both bases.
    Panel().SelectMode(Range);
    // The right half held kGrey, so both bases become kGrey.
    EXPECT_TRUE(Same(Panel().BaseFirst(), kGrey));
    EXPECT_TRUE(Same(Panel().BaseSecond(), kGrey));
}

TEST_F(RangeSelector, TheMeterSelectsHalvesAndAppliesOnlyWithModifier2048) {
    Panel().SetMeterLeft(kRed);
    Panel().SetMeterRight(kBlue);
    fake::Item& meter = ItemOf(PickerItem::kContrastMeter);
    // The meter's width. x = w - 4 lies near its right edge, and x = 3 near its left.
    const int32_t w = meter.bounds.right - meter.bounds.left;
    const BrPoint right{w - 4, 5};
    // A grey marker that changes only when a half's colour is applied.
    state->color = kGrey;
    fake::Track(meter, BR_ADM_ACTION_BUTTON_PRESSED, right);
    EXPECT_TRUE(Panel().RightHalfSelected());
    fake::Track(meter, BR_ADM_ACTION_BUTTON_RELEASED, right);
    EXPECT_TRUE(Same(state->color, kGrey)) << "a plain click only selects the half";
    // The next colour goes to the selected half.
    window->SetCurrentColor(kGrey, ColorChangeFlags::None());
    EXPECT_TRUE(Same(Panel().MeterRight(), kGrey));
    EXPECT_TRUE(Same(Panel().MeterLeft(), kRed));

    fake::Track(meter, BR_ADM_ACTION_BUTTON_PRESSED, {3, 5});
    EXPECT_FALSE(Panel().RightHalfSelected());
    // After the left half is selected, a release with modifier 2048 applies its kRed to the
    // current colour.
    fake::Track(meter, BR_ADM_ACTION_BUTTON_RELEASED, {3, 5}, 2048);
    EXPECT_TRUE(Same(state->color, kRed)) << "with 2048 the half's colour is applied";
}

TEST_F(RangeSelector, MeterShowsTheContrastOfItsHalvesToOneDecimal) {
    Panel().SetMeterLeft(kRed);
    Panel().SetMeterRight(kBlue);
    // Refreshing makes the meter write its contrast text.
    Panel().RefreshPanel(ColorChangeFlags::None());
    const double contrast = HvcContrast(kRed.AsHvcColor(), kBlue.AsHvcColor());
    const std::string& text = ItemOf(PickerItem::kContrastValue).text;
    // 0.05 is half of the last shown digit, so the text is the contrast rounded to one decimal.
    EXPECT_NEAR(NumberIn(text), contrast, 0.05);
    // Exactly one digit follows the point. For 16.2, the size is 4 and the point is at index 2,
    // leaving 2.
    EXPECT_EQ(text.size() - text.find('.'), 2u) << text;
}

TEST(ResultContrast, RoundedToFivesOutsideProportional) {
    struct Case {
        double contrast;
        int32_t item;
        Palette_Mode mode;
        double shown;
    };
    // Outside Proportional, both result items round to multiples of five, going up from a
    // remainder of 3. So 13.0 = 10 + 3 shows 15, 12.9 = 10 + 2.9 shows 10, 3.0 shows 5 and 86.0
    // shows 85. Proportional and the meter's own value item keep the exact contrast.
    const std::array<Case, 10> cases{{
        {12.9, PickerItem::kFirstResultContrast, Range, 10},
        {13.0, PickerItem::kFirstResultContrast, Range, 15},
        {12.9, PickerItem::kSecondResultContrast, AutoRange, 10},
        {2.99, PickerItem::kFirstResultContrast, Range, 0},
        {3.0, PickerItem::kFirstResultContrast, Range, 5},
        {86.0, PickerItem::kFirstResultContrast, AutoRange, 85},
        {0.0, PickerItem::kFirstResultContrast, Range, 0},
        {12.9, PickerItem::kFirstResultContrast, Proportional, 12.9},
        {13.0, PickerItem::kSecondResultContrast, Proportional, 13.0},
        {12.9, PickerItem::kContrastValue, Range, 12.9},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contrast << " in " << c.item << " mode " << c.mode);
        EXPECT_DOUBLE_EQ(QbRangeSelector::ShownContrast(c.contrast, c.item, c.mode), c.shown);
    }
}

// Measured contrasts fit their items: "32.7", not "32.71148" cut to "32.71".
TEST(ResultContrast, TextIsWholeForFivesAndOneDecimalOtherwise) {
    struct Case {
        double contrast;
        int32_t item;
        Palette_Mode mode;
        const char* text;
    };
    // Multiples of five are written whole and other values to one decimal; the meter's value is
    // written to one decimal in every mode. 0.0 in Proportional keeps its decimal.
    const std::array<Case, 6> cases{{
        {32.71148, PickerItem::kFirstResultContrast, Proportional, "32.7"},
        {16.153315, PickerItem::kContrastValue, Range, "16.2"},
        {16.153315, PickerItem::kContrastValue, Proportional, "16.2"},
        {0.0, PickerItem::kSecondResultContrast, Proportional, "0.0"},
        {13.0, PickerItem::kFirstResultContrast, Range, "15"},
        {86.0, PickerItem::kSecondResultContrast, AutoRange, "85"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QbRangeSelector::ContrastText(c.contrast, c.item, c.mode), c.text);
    }
}

TEST_F(RangeSelector, ResultsStayHiddenUntilTheFirstPick) {
    window->SetCurrentColor(kRed, ColorChangeFlags::None());
    // In Range with base kRed, one result swatch appears at creation, while its contrast and the
    // second swatch wait.
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    EXPECT_TRUE(ItemOf(PickerItem::kFirstResultSwatch).visible);
    EXPECT_TRUE(ItemOf(PickerItem::kResultBetweenLabel).visible);
    EXPECT_FALSE(ItemOf(PickerItem::kFirstResultContrast).visible);
    EXPECT_FALSE(ItemOf(PickerItem::kSecondResultSwatch).visible);
    EXPECT_EQ(ItemOf(PickerItem::kContrastRangeLabel).text, "Contrast Range:");

    // at throws if the palette has fewer than six entries, which fails the test instead of reading
    // past the end.
    const HvcColor picked = Grid().Palette().at(5);
    // The FromPaletteGrid flag is what makes this colour count as a pick.
    window->SetCurrentColor(ColorRecord(picked), ColorChangeFlags::FromPaletteGrid());
    EXPECT_TRUE(ItemOf(PickerItem::kFirstResultContrast).visible);
    const double contrast = HvcContrast(kRed.AsHvcColor(), picked);
    // The shown contrast is the pick's contrast to the base, rounded the way ShownContrast rounds
    // for Range.
    EXPECT_DOUBLE_EQ(
        NumberIn(ItemOf(PickerItem::kFirstResultContrast).text),
        QbRangeSelector::ShownContrast(contrast, PickerItem::kFirstResultContrast, Range));
    // A colour from elsewhere is no pick: the comparison stays.
    window->SetCurrentColor(kBlue, ColorChangeFlags::None());
    EXPECT_EQ(Panel().Comparison().AsHvcColor(), picked);
}

TEST_F(RangeSelector, ProportionalResultsShowBothContrastsToOneDecimal) {
    // The meter halves become the two bases when Proportional is selected.
    Panel().SetMeterLeft(kRed);
    Panel().SetMeterRight(kBlue);
    Panel().SelectMode(Proportional);
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    EXPECT_EQ(ItemOf(PickerItem::kContrastRangeLabel).text, "Proportional:");
    EXPECT_EQ(ItemOf(PickerItem::kResultBetweenLabel).text, "Between:");
    EXPECT_TRUE(ItemOf(PickerItem::kSecondResultSwatch).visible);
    // Both swatches appear at creation; their contrasts wait for a pick.
    EXPECT_FALSE(ItemOf(PickerItem::kSecondResultContrast).visible);
    ASSERT_FALSE(Grid().Palette().empty());
    const HvcColor picked = Grid().Palette().back();
    window->SetCurrentColor(ColorRecord(picked), ColorChangeFlags::FromPaletteGrid());
    EXPECT_TRUE(ItemOf(PickerItem::kSecondResultContrast).visible);
    // Each contrast is measured against its own base, to one decimal: the first against kRed, the
    // second against kBlue.
    EXPECT_EQ(ItemOf(PickerItem::kFirstResultContrast).text,
              FixedText(HvcContrast(kRed.AsHvcColor(), picked), 1));
    EXPECT_EQ(ItemOf(PickerItem::kSecondResultContrast).text,
              FixedText(HvcContrast(kBlue.AsHvcColor(), picked), 1));
}

TEST_F(RangeSelector, ValueUsedLabelChangesOnlyWithTheNextPalette) {
    struct Case {
        Palette_Mode mode;
        double setting;
        const char* label;
    };
    // Range shows the contrast, AutoRange the word Auto, and Proportional the ratio of 1.0 to the
    // proportion.
    const std::array<Case, 4> cases{{{Range, 20, "20"},
                                     {AutoRange, 20, "Auto"},
                                     {Proportional, 2.0, "1.0:2.0"},
                                     {Proportional, 2.5, "1.0:2.5"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Panel().SelectMode(c.mode);
        if (c.mode == Proportional) Panel().SetProportion(c.setting);
        else Panel().SetContrast(c.setting);
        fake::Notify(ItemOf(PickerItem::kCreatePalette));
        EXPECT_EQ(ItemOf(PickerItem::kResultContrastLabel).text, c.label);
        // Changing settings after creation must leave the label alone until the next palette.
        Panel().SetContrast(33);
        Panel().SetProportion(4.0);
        EXPECT_EQ(ItemOf(PickerItem::kResultContrastLabel).text, c.label);
    }
}

TEST_F(RangeSelector, OnlyWebColorsReachesBaseAndMeterColours) {
    window->SetCurrentColor(kRed, ColorChangeFlags::None());
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    // Turning web-only on snaps the bases and the meter halves, while the results and the
    // comparison stay as picked.
    Panel().SetPanelWebOnly(true);
    for (const ColorRecord* c :
         {&Panel().BaseFirst(), &Panel().BaseSecond(), &Panel().MeterLeft(), &Panel().MeterRight()})
        EXPECT_TRUE(c->WebOnly());
    for (const ColorRecord* c :
         {&Panel().ResultFirst(), &Panel().ResultSecond(), &Panel().Comparison()})
        EXPECT_FALSE(c->WebOnly());
    // Snapped, the meter's halves are both the web-safe red.
    EXPECT_EQ(Panel().MeterLeft().AsRgbColor(), PackColor(204, 51, 51));
    Panel().SetPanelWebOnly(false);
    // Turning web-only off again releases the bases.
    EXPECT_FALSE(Panel().BaseFirst().WebOnly());
}

TEST_F(RangeSelector, SettingsStayInTheirRanges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Contrast runs from 0 to 86 and depth from 0 to 100, both as whole numbers truncated (86.9
    // gives 86, 2.75 gives 2). Accuracy runs from 0.5 to 5.0 and proportion from 1.0 to 5.0. The
    // three non-finite rows all give 20, 100, 0.5 and 1.0, so infinity is not clamped to the top.
    struct Case {
        double typed;
        int32_t contrast, depth;
        double accuracy, proportion;
    };
    // Each row is typed into all four settings, from the defaults.
    const std::array<Case, 8> cases{{
        {-5, 0, 0, 0.5, 1.0},
        {1e9, 86, 100, 5.0, 5.0},
        {86.9, 86, 86, 5.0, 5.0},
        {0.49, 0, 0, 0.5, 1.0},
        {2.75, 2, 2, 2.75, 2.75},
        {nan, 20, 100, 0.5, 1.0},
        {inf, 20, 100, 0.5, 1.0},
        {-inf, 20, 100, 0.5, 1.0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Returns to the default settings for each row, so that rows do not depend on each other.
        Panel().RestoreSettings(Palette_Settings{});
        Panel().SetContrast(c.typed);
        Panel().SetDepth(c.typed);
        Panel().SetAccuracy(c.typed);
        Panel().SetProportion(c.typed);
        EXPECT_EQ(Panel().LiveSettings().contrast, c.contrast);
        EXPECT_EQ(Panel().LiveSettings().depth, c.depth);
        EXPECT_DOUBLE_EQ(Panel().LiveSettings().accuracy, c.accuracy);
        EXPECT_DOUBLE_EQ(Panel().LiveSettings().proportion, c.proportion);
    }
}

TEST_F(RangeSelector, AnyTypedTextKeepsEachSettingInItsRange) {
    // Empty, non-numeric, non-finite, huge, ratio, trailing-junk and unfinished-ratio texts, each
    // typed into all four fields.
    const std::array<const char*, 13> texts{"",
                                            "abc",
                                            "-5",
                                            "1e9",
                                            "86.9",
                                            "nan",
                                            "inf",
                                            "-inf",
                                            "1:7",
                                            "0.25",
                                            "99999999999999999999",
                                            "4.5abc",
                                            "1:"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        for (int32_t id : {PickerItem::kContrastField, PickerItem::kDepthField,
                           PickerItem::kAccuracyField, PickerItem::kProportionField}) {
            ItemOf(id).text = text;
            fake::Notify(ItemOf(id));
        }
        // Whatever the text, each setting ends inside its range.
        const Palette_Settings live = Panel().LiveSettings();
        EXPECT_GE(live.contrast, 0);
        EXPECT_LE(live.contrast, 86);
        EXPECT_GE(live.depth, 0);
        EXPECT_LE(live.depth, 100);
        EXPECT_GE(live.accuracy, 0.5);
        EXPECT_LE(live.accuracy, 5.0);
        EXPECT_GE(live.proportion, 1.0);
        EXPECT_LE(live.proportion, 5.0);
    }
    struct Typed {
        int32_t field;
        const char* text;
        double contrast, depth, accuracy, proportion; // -1: not checked
    };
    // Single fields typed after the loop. 86.9 truncates to 86, -5 and 0.25 clamp to the bottom,
    // 1:7 ends at the top value 5.0, and 1:2.5 gives 2.5.
    const std::array<Typed, 5> typed{{
        {PickerItem::kContrastField, "86.9", 86, -1, -1, -1},
        {PickerItem::kDepthField, "-5", -1, 0, -1, -1},
        {PickerItem::kAccuracyField, "0.25", -1, -1, 0.5, -1},
        {PickerItem::kProportionField, "1:7", -1, -1, -1, 5.0},
        {PickerItem::kProportionField, "1:2.5", -1, -1, -1, 2.5},
    }};
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        ItemOf(t.field).text = t.text;
        fake::Notify(ItemOf(t.field));
        const Palette_Settings live = Panel().LiveSettings();
        // A negative expectation marks a setting this row does not check.
        if (t.contrast >= 0) {
            EXPECT_EQ(live.contrast, t.contrast);
        }
        if (t.depth >= 0) {
            EXPECT_EQ(live.depth, t.depth);
        }
        if (t.accuracy >= 0) {
            EXPECT_DOUBLE_EQ(live.accuracy, t.accuracy);
        }
        if (t.proportion >= 0) {
            EXPECT_DOUBLE_EQ(live.proportion, t.proportion);
        }
    }
    // A palette from whatever was typed is created like any other.
    fake::Notify(ItemOf(PickerItem::kCreatePalette));
    // HasPaletteSpec shows that creation went through with the last texts typed.
    EXPECT_TRUE(Grid().HasPaletteSpec());
}

TEST_F(RangeSelector, SettingsAtTheirEndsCreateThePaletteTheGeneratorGives) {
    // The meter halves differ, so Proportional gets two distinct bases.
    Panel().SetMeterLeft(kRed);
    Panel().SetMeterRight(kBlue);
    struct Case {
        Palette_Mode mode;
        int32_t depth;
        double accuracy, proportion;
    };
    // Each mode at the low and high ends of depth, accuracy and proportion.
    const std::array<Case, 6> cases{{
        {Range, 0, 0.5, 1.0},
        {Range, 100, 5.0, 1.0},
        {AutoRange, 0, 0.5, 1.0},
        {AutoRange, 100, 0.5, 1.0},
        {Proportional, 100, 0.5, 5.0},
        {Proportional, 0, 5.0, 5.0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " depth " << c.depth);
        Panel().SelectMode(c.mode);
        Panel().SetDepth(c.depth);
        Panel().SetAccuracy(c.accuracy);
        Panel().SetProportion(c.proportion);
        fake::Notify(ItemOf(PickerItem::kCreatePalette));
        // The panel's live settings with the case's mode, so the expected palette is built the
        // same way.
        Palette_Settings settings = Panel().LiveSettings();
        settings.mode = c.mode;
        // Range and AutoRange use the left half for both bases, while Proportional uses the two
        // halves, still kRed and kBlue.
        const HvcColor first = (c.mode == Proportional ? kRed : Panel().MeterLeft()).AsHvcColor();
        const HvcColor second = (c.mode == Proportional ? kBlue : Panel().MeterLeft()).AsHvcColor();
        // Expected gives the palette the generator produces for these settings and bases.
        EXPECT_EQ(Grid().Palette(), Expected(settings, first, second, 0));
        // The used settings keep the depth the palette was made with.
        EXPECT_EQ(Panel().UsedSettings().depth, c.depth);
    }
}

} // namespace
