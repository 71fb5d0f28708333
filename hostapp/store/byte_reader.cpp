/*
 * Reads values in sequence from a byte span by advancing pos_ after each checked read. take only
 * checks the length and latches failure; the callers move the position themselves.
 */
#include "hostapp/store/byte_reader.h"

namespace brhost {

bool ByteReader::take(size_t n) {
    // pos_ never passes the size, so the subtraction cannot underflow. With 10 bytes and pos_ 8, a
    // 4-byte read fails.
    if (!ok_ || n > bytes_.size() - pos_) {
        ok_ = false;
        return false;
    }
    return true;
}

uint32_t ByteReader::u32() {
    if (!take(4)) return 0;
    const uint8_t* p = bytes_.data() + pos_;
    pos_ += 4;
    // Little-endian: the byte at the lowest address is the lowest byte.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::vector<uint8_t> ByteReader::bytes(size_t n) {
    if (!take(n)) return {};
    std::vector<uint8_t> out(bytes_.begin() + pos_, bytes_.begin() + pos_ + n);
    pos_ += n;
    return out;
}

std::string ByteReader::text(size_t n) {
    if (!take(n)) return {};
    std::string out(reinterpret_cast<const char*>(bytes_.data()) + pos_, n);
    pos_ += n;
    return out;
}

} // namespace brhost
