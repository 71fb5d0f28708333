// Text <-> number as the host's fields and the basic suite do it.
#pragma once

#include <cstdint>
#include <string>

namespace brhost::adm {

// A decimal number, optionally signed, with optional surrounding blanks and a
// trailing unit sign (% or the degree sign); false for anything else.
bool parseNumber(const char* text, double* value);

// precision decimals (0: the shortest form that reads back as the same
// single-precision value), then the unit sign of units.
std::string formatNumber(double value, int32_t precision, int32_t units);

// The sign shown after a number for the units (empty for none).
const char* unitSuffix(int32_t units);

// Copies text into a caller's buffer of maxLength bytes, cut and terminated.
void copyOut(const std::string& text, char* buffer, int32_t maxLength);

} // namespace brhost::adm
