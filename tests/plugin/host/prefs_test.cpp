/*
 * Checks the packed settings block byte by byte, and its trip through the descriptor registry over
 * whole picks. PrefsBlock::Pack yields a 212-byte little-endian image, which ReadI32 and ReadI16
 * read back here. Unpack accepts exactly that size and yields nothing for any other. The Prefs
 * fixture runs one pick whose script ends the window with a chosen id, then finds the stored bytes
 * under QbPrefs::kRegistryKey and kDataKey. So each test seeds the registry before a pick and
 * inspects it afterwards.
 */
#include "FakeHostTest.h"
#include "resources/PickerItems.h"

#include "host/PrefsBlock.h"
#include "host/QbPrefs.h"

#include <cstring>

namespace {

// Builds a little-endian 32-bit value, low byte first: bytes 02 00 00 00 give 2.
int32_t ReadI32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24; }
// Little-endian 16-bit read; the cast keeps the sign, so FF FF reads as -1.
int16_t ReadI16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

// Pins the default layout: format at 0, the Munsell byte at 4, the palette-open byte at 6, channel
// at 10, two floats at 16 and 20, and 32-bit fields at 24 and 28. Twelve 10-byte swatches follow
// from offset 90, ending at 210.
TEST(PrefsBlock, DefaultsAtTheirOffsets) {
    const auto bytes = PrefsBlock{}.Pack();
    EXPECT_EQ(ReadI32(&bytes[0]), 2);
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[6], 1);
    EXPECT_EQ(ReadI16(&bytes[10]), PickerItem::kHsbHueRadio);
    float accuracy, proportion;
    std::memcpy(&accuracy, &bytes[16], 4);
    std::memcpy(&proportion, &bytes[20], 4);
    EXPECT_EQ(accuracy, 0.5f);
    EXPECT_EQ(proportion, 1.0f);
    EXPECT_EQ(ReadI32(&bytes[24]), 20);
    EXPECT_EQ(ReadI32(&bytes[28]), 100);
    // Swatch 11 is RGB (64, 192, 192): space, then the components.
    const uint8_t* last = &bytes[90 + 11 * 10];
    EXPECT_EQ(ReadI16(last), 0);
    EXPECT_EQ(ReadI16(last + 2), 64);
    EXPECT_EQ(ReadI16(last + 4), 192);
    // Swatch 4 starts at 90 + 40 = 130, and its third component sits 6 bytes in, at 136.
    EXPECT_EQ(ReadI16(&bytes[90 + 4 * 10 + 6]), 255) << "swatch 4 is white";
    // The gap bytes between fields and after the last swatch must be written as zero.
    for (std::size_t pad : {14u, 15u, 38u, 39u, 210u, 211u}) EXPECT_EQ(bytes[pad], 0) << pad;
}

// Seeds non-default values in several fields, then checks that Pack after Unpack gives back the
// same bytes, and that sizes 211, 213 and 0 are refused.
TEST(PrefsBlock, RoundTripsAndRefusesOtherSizes) {
    PrefsBlock block;
    block.munsell = 1;
    block.channel = PickerItem::kHvcChromaRadio;
    block.reserved = 77;
    block.contrast = 35;
    block.sortOrder = 5;
    block.colours[PrefsBlock::kComparison] = ColorRecord(10, 1, 2, 200);
    block.swatches[3] = ColorRecord(2, 5, 6, 7, -1);
    const auto bytes = block.Pack();
    const auto back = PrefsBlock::Unpack(bytes);
    ASSERT_TRUE(back.has_value());
    // Comparing the repacked bytes covers every field at once, the reserved one included.
    EXPECT_EQ(back->Pack(), bytes);
    EXPECT_FALSE(PrefsBlock::Unpack(std::span(bytes.data(), 211)).has_value());
    std::vector<uint8_t> longer(bytes.begin(), bytes.end());
    longer.push_back(0);
    EXPECT_FALSE(PrefsBlock::Unpack(longer).has_value());
    EXPECT_FALSE(PrefsBlock::Unpack({}).has_value());

    // Only the low byte of the sort order and the low 16 bits of contrast count.
    auto odd = bytes;
    // Offset 33 is the high byte of the 16-bit sort order at 32, and offset 26 is the third byte
    // of the 32-bit contrast at 24. Both are ignored, so 5 and 35 come back unchanged.
    odd[33] = 0x7F;
    odd[26] = 0x01;
    EXPECT_EQ(PrefsBlock::Unpack(odd)->sortOrder, 5);
    EXPECT_EQ(PrefsBlock::Unpack(odd)->contrast, 35);
}

class Prefs : public FakeHostTest {
protected:
    // Queues a script that replaces the last end id with endWith and runs one RGB pick. It then
    // checks that no descriptor is left live and that both descriptor suites are back to zero
    // acquisitions.
    void Pick(int32_t endWith) {
        H().runScripts.push_back([endWith](fake::Dialog& d) { d.endIds.back() = endWith; });
        BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0, 0, 0);
        EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
        EXPECT_TRUE(H().liveDescriptors.empty());
        EXPECT_EQ(H().acquired[BR_DESCRIPTOR_REGISTRY_SUITE], 0);
        EXPECT_EQ(H().acquired[BR_ACTION_DESCRIPTOR_SUITE], 0);
    }
    // Returns a pointer into the registry map, or null when either the key or its data entry is
    // absent. The pointer is valid only until the map next changes.
    std::vector<uint8_t>* Stored() {
        auto it = H().descriptorRegistry.find(QbPrefs::kRegistryKey);
        if (it == H().descriptorRegistry.end()) return nullptr;
        auto data = it->second.find(QbPrefs::kDataKey);
        return data == it->second.end() ? nullptr : &data->second;
    }
};

TEST_F(Prefs, OkAndCancelStoreTheBlock) {
    // End ids 1 and 2 must both leave a full 212-byte block with format 2 behind.
    for (int32_t end : {1, 2}) {
        SCOPED_TRACE(end);
        // Reset between iterations; without it, the checks could find the block the earlier pick
        // stored.
        fake::Reset();
        Pick(end);
        const std::vector<uint8_t>* stored = Stored();
        ASSERT_NE(stored, nullptr);
        ASSERT_EQ(stored->size(), 212u);
        EXPECT_EQ(ReadI32(stored->data()), 2);
    }
}

// A stored block with the palette closed and sort order 2 shows at the next run as a hidden Create
// Palette item and the CHV title. The block stored after OK keeps those values and reserved 99.
TEST_F(Prefs, StoredStateIsAppliedAtTheNextRun) {
    PrefsBlock block;
    block.paletteOpen = 0;
    block.sortOrder = 2;
    block.reserved = 99;
    const auto bytes = block.Pack();
    H().descriptorRegistry[QbPrefs::kRegistryKey][QbPrefs::kDataKey].assign(bytes.begin(),
                                                                            bytes.end());
    H().runScripts.push_back([](fake::Dialog& d) {
        EXPECT_FALSE(d.Find(PickerItem::kCreatePalette)->visible)
            << "the palette section opens closed";
        EXPECT_EQ(d.Find(PickerItem::kSortOrderTitle)->text, "Palette sort order: CHV");
        d.endIds.back() = 1;
    });
    BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0, 0, 0);
    EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
    const auto back = PrefsBlock::Unpack(*Stored());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->paletteOpen, 0);
    EXPECT_EQ(back->sortOrder, 2);
    EXPECT_EQ(back->reserved, 99) << "the reserved field is kept as read";
}

// Sizes 211, 213 and 0 are each refused. So the window opens on defaults, with the palette section
// visible although the seeded block closed it. The entry is then overwritten with a 212-byte
// default block whose byte 6 is 1.
TEST_F(Prefs, WronglySizedOrMissingBlocksMeanDefaults) {
    for (std::size_t size : {211u, 213u, 0u}) {
        SCOPED_TRACE(size);
        fake::Reset();
        PrefsBlock block;
        block.paletteOpen = 0;
        auto bytes = block.Pack();
        std::vector<uint8_t> data(bytes.begin(), bytes.end());
        data.resize(size);
        H().descriptorRegistry[QbPrefs::kRegistryKey][QbPrefs::kDataKey] = data;
        H().runScripts.push_back([](fake::Dialog& d) {
            EXPECT_TRUE(d.Find(PickerItem::kCreatePalette)->visible);
            d.endIds.back() = 1;
        });
        BrPickerParams params = fake::PickerParams(BR_SPACE_RGB, 0, 0, 0);
        EXPECT_EQ(fake::CallPluginMain(BR_SELECTOR_PICK, &params), 0);
        ASSERT_EQ(Stored()->size(), 212u) << "replaced by the defaults";
        EXPECT_EQ((*Stored())[6], 1);
    }
}

// With descriptors failing nothing is stored; with the registry suite missing, the pick still
// completes without any alert.
TEST_F(Prefs, FailingDescriptorsAreIgnored) {
    H().descriptorsWork = false;
    Pick(1);
    EXPECT_EQ(Stored(), nullptr);
    H().descriptorsWork = true;
    H().missingSuites.insert(BR_DESCRIPTOR_REGISTRY_SUITE);
    Pick(1);
    EXPECT_TRUE(H().alerts.empty());
}

} // namespace
