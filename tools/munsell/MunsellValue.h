// Munsell value and luminance factor, by the ASTM D1535 fifth-order
// polynomial: Y = 1.1914 V - 0.22533 V^2 + 0.23352 V^3 - 0.020484 V^4
// + 0.00081939 V^5, with Y in percent of the perfect diffuser (V = 10 gives
// Y = 100). The polynomial is monotonic on 0..10; its inverse has no closed
// form and is solved numerically.
#pragma once

namespace munsell {

// Y in percent for a value 0..10 (values outside follow the polynomial).
double LuminanceOfValue(double value);
// The slope dY/dV at a value.
double LuminanceSlope(double value);
// The value 0..10 whose luminance is y percent; y is held to 0..100.
double ValueOfLuminance(double y);

} // namespace munsell
