// The picker window's settings as one 212-byte little-endian block, kept in
// the host's persistent descriptor registry between calls:
//
//   0 int32 format (2)        4 byte Munsell         5 byte web only
//   6 byte palette open        7 byte results open    8 int16 current swatch
//  10 int16 channel (1020..)  12 int16 reserved      16 float accuracy
//  20 float proportion        24 int32 contrast (low 16 bits)
//  28 int32 depth (low 16)    32 int16 sort order (low byte read)
//  34 int16 mode              36 byte palette shown  37 byte selected half
//  40 5 colours, 90 12 quick swatches: each five int16 (space, c0..c3)
//
// Padding (14, 38, 210) is written as zero.
#pragma once

#include "host/PickerParams.h"
#include "resources/PickerItems.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

struct PrefsBlock {
    static constexpr std::size_t kSize = 212;
    static constexpr int32_t kFormat = 2;
    enum Colour { kMeterLeft, kMeterRight, kComparison, kFirstResult, kSecondResult, kColourCount };
    static constexpr int32_t kSwatchCount = 12;

    int32_t format = kFormat;
    uint8_t munsell = 0;
    uint8_t webOnly = 0;
    uint8_t paletteOpen = 1;
    uint8_t resultsOpen = 0;
    int16_t currentSwatch = 0;
    int16_t channel = PickerItem::kHsbHueRadio;
    int16_t reserved = 0;
    float accuracy = 0.5f;
    float proportion = 1.0f;
    int32_t contrast = 20;
    int32_t depth = 100;
    int16_t sortOrder = 0;
    int16_t mode = 0;
    uint8_t paletteShown = 0;
    uint8_t selectedHalf = 0;
    std::array<ColorRecord, kColourCount> colours{};
    std::array<ColorRecord, kSwatchCount> swatches = DefaultSwatches();

    static std::array<ColorRecord, kSwatchCount> DefaultSwatches();

    std::array<uint8_t, kSize> Pack() const;
    // The block in bytes; none unless there are exactly kSize of them.
    static std::optional<PrefsBlock> Unpack(std::span<const uint8_t> bytes);

    // The block with every value the window cannot use replaced by its
    // default, one value at a time: flags other than 0 and 1, a channel
    // that is no channel button, a float that is not finite or outside its
    // field's range, contrast, depth, sort order or mode outside theirs, a
    // colour of an unknown space or with components off their scales. The
    // format, the reserved field and the current swatch stay as read (a
    // swatch index outside 0..11 is ignored when applied).
    PrefsBlock Usable() const;
};

// Whether a stored colour is one the picker can hold: a space of its own
// (RGB, HSB, CMYK, Lab, HVC) with every component on that space's scale.
bool IsStorableColour(const ColorRecord& colour);
