// The selectors' view of their value sets: which component each channel
// puts on the slider and the field's axes, the HSB hue bytes, and the
// channel switch.
#include "SelectorFixture.h"

#include "colour/ByteScales.h"
#include "selectors/Make_Selector.h"

#include <array>

namespace {

struct AxesCase {
    int32_t radio;
    int32_t slider, x, y;
};

// Loads the owner with distinct values so that each component slot reads back as a different byte.
// A selector reading the wrong slot then fails an exact-byte expectation instead of passing by
// coincidence.
class SelectorSlots : public SelectorTest {
protected:
    void SetUp() override {
        SelectorTest::SetUp();
        GiveOwnerDistinctValues();
    }
};

// For each channel radio, checks the slider and field bytes, the channel table's field group and
// value set, and the pixel mode: 9 for Lab, 3 for every other model.
TEST_F(SelectorSlots, EachChannelReadsItsAxesFromItsModel) {
    // 120 degrees is hue byte 85.
    constexpr std::array<AxesCase, 12> cases{{
        {1020, 85, 200, 90},
        {1021, 200, 85, 90},
        {1022, 90, 85, 200},
        {1023, 200, 10, 50},
        {1024, 50, 10, 200},
        {1025, 10, 50, 200},
        {1026, 180, 140, 100},
        {1027, 100, 140, 180},
        {1028, 140, 100, 180},
        {1029, 10, 40, 200},
        {1030, 200, 40, 10},
        {1031, 40, 200, 10},
    }};
    for (const AxesCase& c : cases) {
        SCOPED_TRACE(c.radio);
        const std::unique_ptr<Color_Selector> selector = MakeSelector(c.radio, owner);
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->SliderValue(), c.slider);
        EXPECT_EQ(selector->PlaneX(), c.x);
        EXPECT_EQ(selector->PlaneY(), c.y);
        // The pointer is dereferenced unchecked because every radio in the table is a channel
        // radio.
        const Channel& channel = *ChannelOfRadio(c.radio);
        EXPECT_EQ(selector->FieldGroup(), channel.model);
        // Compares addresses, not contents, so the selector must refer into the owner's own value
        // set.
        EXPECT_EQ(&selector->Values(), &owner.ValuesOf(channel.model));
        EXPECT_EQ(selector->PixelMode(), channel.model == kLabGroup ? 9 : 3);
    }
}

// Sweeps all 256 bytes through the three setters. v, 255 - v and v ^ 0x55 are always pairwise
// different (v = 0 gives 0, 255, 85), so no two slots can hold the same byte.
TEST_F(SelectorSlots, EverySetterWritesItsOwnComponentAndReadsBackEveryByte) {
    for (int32_t radio = PickerItem::kFirstChannelRadio; radio <= PickerItem::kLastChannelRadio;
         ++radio) {
        SCOPED_TRACE(radio);
        const std::unique_ptr<Color_Selector> selector = MakeSelector(radio, owner);
        const Channel& channel = *ChannelOfRadio(radio);
        SelectorValues& values = owner.ValuesOf(channel.model);
        // The stored form of a byte: degrees for the HSB hue, the byte otherwise.
        auto stored = [&](int32_t component, int32_t v) {
            return channel.model == kHsbGroup && component == 0 ? ByteToDegrees(v) : v;
        };
        for (int32_t v = 0; v <= 255; ++v) {
            selector->SetSliderValue(v);
            selector->SetPlaneX(255 - v);
            selector->SetPlaneY(v ^ 0x55);
            // ASSERT stops the 256-step sweep at the first wrong byte instead of reporting every
            // later step.
            ASSERT_EQ(selector->SliderValue(), v);
            ASSERT_EQ(selector->PlaneX(), 255 - v);
            ASSERT_EQ(selector->PlaneY(), v ^ 0x55);
            ASSERT_EQ(values[channel.component], stored(channel.component, v));
            ASSERT_EQ(values[channel.planeXComponent], stored(channel.planeXComponent, 255 - v));
            ASSERT_EQ(values[channel.planeYComponent], stored(channel.planeYComponent, v ^ 0x55));
        }
    }
}

// Reading turns degrees into a byte: 180 gives 128, 358 and 359 both give 255, and 360 wraps to 0.
TEST_F(SelectorSlots, HsbHueDegreesBecomeBytesInSinglePrecision) {
    const std::unique_ptr<Color_Selector> hue = MakeSelector(PickerItem::kHsbHueRadio, owner);
    constexpr std::array<std::pair<int16_t, int32_t>, 6> cases{{
        {0, 0},
        {1, 1},
        {180, 128},
        {358, 255},
        {359, 255},
        {360, 0},
    }};
    for (const auto& [degrees, byte] : cases) {
        SCOPED_TRACE(degrees);
        owner.hsb[0] = degrees;
        EXPECT_EQ(hue->SliderValue(), byte);
    }
    // Writing goes back to degrees: byte 255 gives 359, not 360, and byte 128 gives 180, so the
    // 180 case survives a round trip.
    hue->SetSliderValue(255);
    EXPECT_EQ(owner.hsb[0], 359);
    hue->SetSliderValue(128);
    EXPECT_EQ(owner.hsb[0], 180);
}

// Every selector starts unsnapped. After SetWebOnly(true), only selectors outside the Lab group
// report web-only.
TEST_F(SelectorSlots, LabSelectorsStayUnsnappedWhateverTheyAreTold) {
    for (int32_t radio = PickerItem::kFirstChannelRadio; radio <= PickerItem::kLastChannelRadio;
         ++radio) {
        SCOPED_TRACE(radio);
        const std::unique_ptr<Color_Selector> selector = MakeSelector(radio, owner);
        EXPECT_FALSE(selector->IsWebOnly()) << "a new selector starts unsnapped";
        selector->SetWebOnly(true);
        EXPECT_EQ(selector->IsWebOnly(), ChannelOfRadio(radio)->model != kLabGroup);
    }
}

// Ids just below and above the channel range, zero, and a negated channel id all yield no
// selector.
TEST_F(SelectorSlots, NoSelectorForOtherItems) {
    for (int32_t id : {0, 1019, 1032, 1037, -1020})
        EXPECT_EQ(MakeSelector(id, owner), nullptr) << id;
}

} // namespace
