// Decimal numbers in field texts, read and written without the C locale, so a
// host that sets a locale with a decimal comma changes nothing.
#pragma once

#include <string>
#include <string_view>

// Reads the longest decimal number at the start of text (after blanks):
// optional sign, digits, optional fraction, optional exponent. False, with
// *value 0, when the text does not start with a number.
bool ReadDecimal(std::string_view text, double* value);

// x with exactly `decimals` digits after the point ("%0.Nf" in the C locale).
std::string FixedText(double x, int decimals);
