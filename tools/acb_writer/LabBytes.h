#pragma once
// sRGB (8-bit, IEC 61966-2-1) to the Lab component bytes colour books hold:
// CIE L*a*b* relative to D50, L * 255 / 100, a + 128, b + 128, each rounded
// to the nearest integer and clamped to 0..255. XYZ comes from the sRGB
// matrix already adapted to D50 with Bradford (the ICC sRGB profile's), so
// white maps to 255, 128, 128.

#include <array>
#include <cstdint>

namespace acb {

std::array<uint8_t, 3> SrgbToLabBytes(uint8_t r, uint8_t g, uint8_t b);

// L* 0..100, a* and b* -128..127 to the book bytes, rounded and clamped.
std::array<uint8_t, 3> LabToBytes(double L, double a, double b);

} // namespace acb
