// ColorRecord: every colour the picker holds, shows or hands back. A space
// code (ColorSpace.h) and four signed 16-bit components in 8-bit ranges,
// plus a web-only flag that belongs to the holder of the record: when it is
// set, every conversion first snaps the colour to web-safe RGB.
//
// Conversions reach the host's colour services and the HVC model through the
// module's conversion context (ConversionContext.h). They fail softly: a
// conversion the host refuses hands back the input components with both
// gamut flags false; an HVC colour outside the model converts as white.
#pragma once

#include "brindel/types.h"
#include "colour/ColorSpace.h"
#include "colour/PackedColor.h"

#include <cstdint>

class ColorRecord {
public:
    // Cleared: RGB, all components 0, web-only off.
    ColorRecord() = default;
    // Code 11 is stored as 0 (RGB). Web-only off.
    ColorRecord(int32_t space, int16_t c0, int16_t c1, int16_t c2, int16_t c3 = 0);
    // Space 10 holding the three bytes; web-only off.
    explicit ColorRecord(HvcColor hvc);

    // A copy is the same colour held the same way, flag included.
    ColorRecord(const ColorRecord& other) = default;
    // Copies the space and the components only: the target keeps its own
    // web-only flag, which belongs to whoever holds the record.
    ColorRecord& operator=(const ColorRecord& other);

    int32_t Space() const { return fSpace; }
    int16_t Component(int i) const { return fC[i & 3]; }
    const int16_t* Components() const { return fC; }
    bool WebOnly() const { return fWebOnly != 0; }
    void SetWebOnly(bool webOnly) { fWebOnly = webOnly ? 1 : 0; }
    // Replaces space and components (11 stored as 0); keeps the flag.
    void SetColor(int32_t space, int16_t c0, int16_t c1, int16_t c2, int16_t c3 = 0);

    // The components in the target space (11: RGB snapped to web-safe
    // levels). Answers whether the gamut is known; *inGamut (may be null)
    // whether the colour lies in the CMYK gamut.
    bool ConvertTo(int32_t target, int16_t out[4], bool* inGamut) const;
    // The same, as if the web-only flag were off.
    bool ConvertToUnsnapped(int32_t target, int16_t out[4], bool* inGamut) const;

    RgbColor AsRgbColor() const;
    HvcColor AsHvcColor() const;
    // RGB at 16 bits per channel (each 0..255 x 257), for drawing swatches.
    BrRGBColor AsRgb16() const;
    // A record of that space holding ConvertTo's components (web-only off;
    // 11 gives RGB snapped to web-safe levels, stored as 0).
    ColorRecord InSpace(int32_t space) const;

private:
    int32_t fSpace = kRGBSpace;
    int16_t fC[4] = {0, 0, 0, 0};
    uint8_t fWebOnly = 0;
};

// The conversion of four components between two spaces. Answers whether the
// gamut is known; *inGamut (may be null) the host's in-gamut answer.
bool ConvertBetween(int32_t from, int32_t to, const int16_t in[4], int16_t out[4], bool* inGamut);

// v - (v mod 51), plus 51 when the remainder exceeds 25: 0..255 lands on
// 0, 51, 102, 153, 204, 255.
int16_t SnapToWebSafe(int16_t v);

// viaRgb false: same space and same four components. viaRgb true: both
// converted to RGB (each with its own web-only flag) and compared so.
bool SameColor(const ColorRecord& a, const ColorRecord& b, bool viaRgb);

// The sum of squared component differences; 2147483647 when the spaces
// differ (also the most the sum reports).
int32_t ColorDistance(const ColorRecord& a, const ColorRecord& b);
