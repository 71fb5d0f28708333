// The host hands colours over as four 16-bit components; the plug-in keeps
// them at 8-bit scales (see colour/ColorRecord.h). These two functions map
// between the two for each of the host's spaces:
//
//   RGB, CMYK  decode: high byte.   encode: clamp 0..255, x 257.
//   HSB        hue is a fraction of 65535 on the host, degrees (0..360) here;
//              saturation and brightness as RGB (negatives encode as 0).
//   Lab        the host's values are hundredths: L 0..10000, a and b
//              -12800..12700; here L is 0..255 and a, b are offset by 128.
//   others     copied unchanged.
//
// Rounding half up means adding 0.5 in single precision and truncating.
// The fourth component of HSB and Lab is copied unchanged both ways.
#pragma once

#include <cstdint>

namespace host {

void DecodeHostColour(int16_t space, const uint16_t host[4], int16_t record[4]);
void EncodeHostColour(int16_t space, const int16_t record[4], uint16_t host[4]);

} // namespace host
