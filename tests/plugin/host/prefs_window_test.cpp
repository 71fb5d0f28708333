// The settings block through a whole pick on the fake host: what a run
// applies from the stored block and what it stores afterwards.
#include "FakeHostTest.h"

#include "host/PrefsBlock.h"
#include "host/QbPrefs.h"
#include "picker/BrindelUI.h"
#include "resources/ResourceIds.h"
#include "picker/ColorPlaneSelector.h"
#include "resources/PickerItems.h"
#include "ui/Dialog_Runner.h"

#include <functional>

namespace {

// Fixture for whole picks. Store seeds the registry with a packed block, Stored unpacks what the
// run left there, and Pick runs one RGB pick with a script that inspects the window and ends it.
class PrefsWindow : public FakeHostTest {
protected:
    void Store(const PrefsBlock& block) {
        const auto bytes = block.Pack();
        H().descriptorRegistry[QbPrefs::kRegistryKey][QbPrefs::kDataKey].assign(bytes.begin(),
                                                                                bytes.end());
    }
    // Yields nothing when the key or the data entry is missing, or when the stored bytes are not a
    // size Unpack accepts.
    std::optional<PrefsBlock> Stored() {
        auto it = H().descriptorRegistry.find(QbPrefs::kRegistryKey);
        if (it == H().descriptorRegistry.end()) return std::nullopt;
        auto data = it->second.find(QbPrefs::kDataKey);
        if (data == it->second.end()) return std::nullopt;
        return PrefsBlock::Unpack(data->second);
    }
    // One pick of an RGB colour; during the run the script looks at the
    // window and ends it.
    void Pick(std::function<void(fake::Dialog&)> script, uint16_t red = 0x1111) {
        H().runScripts.push_back(std::move(script));
        // Red 0x1111 is the value later checked as 0x11 in the swatch that took the picked colour.
        BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, red, 0x2222, 0x3333);
        EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
        // Every pick here must finish with no alerts and with liveBlocks empty.
        EXPECT_TRUE(H().alerts.empty());
        EXPECT_TRUE(H().liveBlocks.empty());
    }
    // Dereferences the result of Find directly, so the id must exist in the window.
    static bool On(fake::Dialog& d, int32_t id) { return d.Find(id)->booleanValue; }
};

// With nothing stored, the window opens with the HSB hue radio on, web-only and Munsell off, and
// the palette open. After OK the stored block has format 2, channel 1020 and swatch index 0.
// Swatches from 1 on are the defaults, and swatch 0 holds the picked colour.
TEST_F(PrefsWindow, FirstUseOpensOnTheDefaultsAndStoresThemAfterOk) {
    Pick([](fake::Dialog& d) {
        EXPECT_TRUE(On(d, PickerItem::kHsbHueRadio));
        EXPECT_FALSE(On(d, PickerItem::kOnlyWebColors));
        EXPECT_FALSE(On(d, PickerItem::kMunsellNotation));
        EXPECT_TRUE(d.Find(PickerItem::kHvcHueField)->visible);
        EXPECT_TRUE(d.Find(PickerItem::kCreatePalette)->visible) << "palette section open";
        d.endIds.back() = PickerItem::kOk;
    });
    const std::optional<PrefsBlock> stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->format, 2);
    EXPECT_EQ(stored->channel, 1020);
    EXPECT_EQ(stored->currentSwatch, 0);
    const auto defaults = PrefsBlock::DefaultSwatches();
    for (std::size_t i = 1; i < defaults.size(); ++i)
        EXPECT_TRUE(SameColor(stored->swatches[i], defaults[i], false)) << i;
    EXPECT_EQ(stored->swatches[0].Component(0), 0x11) << "the current swatch took the colour";
}

// Non-default settings seeded before the run show in the window: Munsell fields appear in place of
// the HVC ones, and the value radio is on. All of them are stored back, and swatch 7, being
// current, takes the picked colour.
TEST_F(PrefsWindow, StoredSettingsComeBackAndAreStoredAgain) {
    PrefsBlock block;
    block.munsell = 1;
    block.webOnly = 1;
    block.channel = PickerItem::kHvcValueRadio;
    block.currentSwatch = 7;
    block.swatches[3] = ColorRecord(kLabSpace, 200, 100, 50);
    block.accuracy = 2.5f;
    block.mode = 1;
    Store(block);
    Pick([](fake::Dialog& d) {
        EXPECT_TRUE(On(d, PickerItem::kMunsellNotation));
        EXPECT_TRUE(d.Find(PickerItem::kMunsellHueField)->visible);
        EXPECT_FALSE(d.Find(PickerItem::kHvcHueField)->visible);
        EXPECT_TRUE(On(d, PickerItem::kOnlyWebColors));
        EXPECT_TRUE(On(d, PickerItem::kHvcValueRadio));
        EXPECT_FALSE(On(d, PickerItem::kHsbHueRadio));
        d.endIds.back() = PickerItem::kOk;
    });
    const std::optional<PrefsBlock> stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->munsell, 1);
    EXPECT_EQ(stored->webOnly, 1);
    EXPECT_EQ(stored->channel, PickerItem::kHvcValueRadio);
    EXPECT_EQ(stored->currentSwatch, 7);
    EXPECT_TRUE(SameColor(stored->swatches[3], block.swatches[3], false));
    EXPECT_EQ(stored->swatches[7].Component(0), 0x11);
    EXPECT_EQ(stored->accuracy, 2.5f) << "the palette's values are kept as read";
    EXPECT_EQ(stored->mode, 1);
}

// Drives the window object directly: index 5 applies, while 12, -1 and 32767 are each ignored and
// leave 5 current, which CollectSettings then reports.
TEST_F(PrefsWindow, SwatchIndexTwelveLeavesTheCurrentSwatch) {
    BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0, 0, 0);
    PickerColorState state(&params);
    BrindelUI window(&state, "Brindel", resources::kPickerDialogId);
    PrefsBlock block;
    block.currentSwatch = 5;
    window.ApplySettings(block);
    EXPECT_EQ(window.Hub()->CurrentSwatch(), 5);
    for (int16_t index : {12, -1, 32767}) {
        block.currentSwatch = index;
        window.ApplySettings(block);
        EXPECT_EQ(window.Hub()->CurrentSwatch(), 5) << index;
    }
    PrefsBlock collected;
    window.CollectSettings(collected);
    EXPECT_EQ(collected.currentSwatch, 5);
}

// Cancel also stores the block. A colour sampled by a mouse press outside the window, the screen
// pixel 7, 8, 9, lands in the current swatch.
TEST_F(PrefsWindow, CancelStoresTooAndKeepsThePickedColours) {
    H().screenPixel[0] = 7;
    H().screenPixel[1] = 8;
    H().screenPixel[2] = 9;
    Pick([](fake::Dialog& d) {
        ASSERT_NE(Dialog_Runner::HookTarget(), nullptr);
        // The hook target must exist while the window runs, and OutsideMouse must report the press
        // as taken.
        EXPECT_TRUE(Dialog_Runner::HookTarget()->OutsideMouse(2, 40, 40));
        d.endIds.back() = PickerItem::kCancel;
    });
    const std::optional<PrefsBlock> stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->swatches[0].Component(0), 7);
    EXPECT_EQ(stored->swatches[0].Component(2), 9);
}

// A right-sized block holds corrupt values: channel, web-only byte, swatch index, swatches 2 and
// 4, and both floats. Each of these falls back on its own, while the Munsell setting still
// applies. The block stored afterwards passes Usable unchanged.
TEST_F(PrefsWindow, GarbageInARightSizedBlockFallsBackValueByValue) {
    PrefsBlock block;
    block.munsell = 1;
    auto bytes = block.Pack();
    bytes[10] = 0x88; // channel 5000
    bytes[11] = 0x13;
    bytes[5] = 77;   // web-only byte
    bytes[8] = 0xFF; // current swatch -1
    bytes[9] = 0xFF;
    bytes[90 + 2 * 10] = 99;       // swatch 2 of space 99
    bytes[90 + 4 * 10 + 2] = 0x7F; // swatch 4 red far out of range
    bytes[90 + 4 * 10 + 3] = 0x7F;
    for (std::size_t i = 16; i < 24; ++i)
        bytes[i] = 0xFF; // NaN floats
    H().descriptorRegistry[QbPrefs::kRegistryKey][QbPrefs::kDataKey].assign(bytes.begin(),
                                                                            bytes.end());
    Pick([](fake::Dialog& d) {
        EXPECT_TRUE(On(d, PickerItem::kMunsellNotation)) << "usable values still apply";
        EXPECT_FALSE(On(d, PickerItem::kOnlyWebColors));
        EXPECT_TRUE(On(d, PickerItem::kHsbHueRadio));
        d.endIds.back() = PickerItem::kOk;
    });
    const std::optional<PrefsBlock> stored = Stored();
    ASSERT_TRUE(stored.has_value());
    // Repacking after Usable must change nothing, so no corrupt value survives the round trip.
    EXPECT_EQ(stored->Usable().Pack(), stored->Pack()) << "only usable values are stored back";
    const auto defaults = PrefsBlock::DefaultSwatches();
    EXPECT_TRUE(SameColor(stored->swatches[2], defaults[2], false));
    EXPECT_TRUE(SameColor(stored->swatches[4], defaults[4], false));
    EXPECT_EQ(stored->accuracy, 0.5f);
}

} // namespace
