// Appending big-endian numbers and UTF-16 text to a byte string, for the
// binary swatch formats.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace brindel {

inline void PutU16(std::string& out, uint32_t v) {
    out += static_cast<char>(v >> 8 & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

inline void PutU32(std::string& out, uint32_t v) {
    PutU16(out, v >> 16);
    PutU16(out, v & 0xFFFF);
}

inline void PutF32(std::string& out, float v) { PutU32(out, std::bit_cast<uint32_t>(v)); }

inline void PutUtf16(std::string& out, std::u16string_view text) {
    for (char16_t unit : text) PutU16(out, unit);
}

} // namespace brindel
