// Numbers printed with a bounded number of decimals, as the precise forms
// print them: the exact decimal expansion of the double rounded to the
// decimals asked for (what std::to_chars prints), trailing zeros and the
// sign of a zero dropped, together with the double the text reads back as.
#pragma once

#include <string>

namespace brindel {

struct Decimal {
    std::string text;
    double value;
};

// x with at most `decimals` decimals: "1.25", "-0.5", "0". Up to 12
// decimals and |x| * 10^decimals below 1e12 it is built from whole digits.
Decimal Rounded(double x, int decimals);

// "-0", "-0.00" and the like written as zero.
std::string WithoutNegativeZero(std::string text);

} // namespace brindel
