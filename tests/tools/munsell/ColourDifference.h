// CIEDE2000 colour difference between two CIE L*a*b* colours (kL = kC =
// kH = 1), as published by the CIE (Sharma, Wu and Dalal give test data).
#pragma once

#include <array>

namespace munsell_test {

double DeltaE2000(const std::array<double, 3>& lab1, const std::array<double, 3>& lab2);

} // namespace munsell_test
