/*
 * Each read checks Remaining() before touching data_, assembles values most significant byte
 * first, and moves pos_ only when it succeeds.
 */
#include "libraries/ByteReader.h"

#include <cstring>

bool ByteReader::ReadU8(uint8_t& out) {
    if (Remaining() < 1) return false;
    out = data_[pos_++];
    return true;
}

bool ByteReader::ReadU16(uint16_t& out) {
    if (Remaining() < 2) return false;
    // Bytes 0x12 0x34 give 0x1234.
    out = static_cast<uint16_t>(data_[pos_] << 8 | data_[pos_ + 1]);
    pos_ += 2;
    return true;
}

bool ByteReader::ReadU32(uint32_t& out) {
    if (Remaining() < 4) return false;
    out = uint32_t{data_[pos_]} << 24 | uint32_t{data_[pos_ + 1]} << 16 |
          uint32_t{data_[pos_ + 2]} << 8 | uint32_t{data_[pos_ + 3]};
    pos_ += 4;
    return true;
}

bool ByteReader::ReadBytes(void* dest, size_t n) {
    if (Remaining() < n) return false;
    // With n zero nothing is copied, so a null dest or data_ never reaches memcpy.
    if (n) std::memcpy(dest, data_ + pos_, n);
    pos_ += n;
    return true;
}

bool ByteReader::Skip(size_t n) {
    if (Remaining() < n) return false;
    pos_ += n;
    return true;
}
