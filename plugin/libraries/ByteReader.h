#pragma once
// Bounds-checked big-endian reader over bytes held in memory. Every read
// checks the bytes left first and fails without moving when they do not
// suffice, so a parser of outside input never reads past the end and can
// compare any count or length against Remaining() before acting on it.

#include <cstddef>
#include <cstdint>

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

    size_t Remaining() const { return size_ - pos_; }
    size_t Position() const { return pos_; }
    bool AtEnd() const { return pos_ == size_; }

    bool ReadU8(uint8_t& out);
    bool ReadU16(uint16_t& out);
    bool ReadU32(uint32_t& out);
    // Copies n bytes; fails (copying nothing) when fewer are left.
    bool ReadBytes(void* dest, size_t n);
    bool Skip(size_t n);

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};
