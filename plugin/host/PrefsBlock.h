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
    int16_t channel = 1020;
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
};
