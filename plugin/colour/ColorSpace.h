// Colour-space codes of a ColorRecord. 0..3 are the host's colour-services
// codes and travel to the host unchanged; 10 and 11 exist only inside the
// plug-in, and 11 is a request (web-safe RGB) that is never stored.
#pragma once

#include <cstdint>

enum ColorSpace : int32_t {
    kRGBSpace = 0,    // red, green, blue 0..255
    kHSBSpace = 1,    // hue in degrees 0..359, saturation and brightness 0..255
    kCMYKSpace = 2,   // cyan, magenta, yellow, black 0..255, stored inverted (255 = no ink)
    kLabSpace = 3,    // L 0..255 (L* = L x 100 / 255), a + 128, b + 128
    kHVCSpace = 10,   // hue 0..255 (cyclic), value 0..255, chroma 0..255
    kWebSafeRGB = 11, // RGB snapped to the web-safe levels; a request only
};
