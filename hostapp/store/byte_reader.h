// Reads little-endian values from untrusted bytes. Every read checks what is
// left first; after a failed read the reader stays failed, so a parser can
// test once at the end of a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brhost {

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    size_t remaining() const { return ok_ ? bytes_.size() - pos_ : 0; }
    size_t position() const { return pos_; }

    uint32_t u32();
    // n raw bytes; empty and failed when fewer are left.
    std::vector<uint8_t> bytes(size_t n);
    std::string text(size_t n);
    // Fails the reader (for a value that reads but makes no sense).
    void fail() { ok_ = false; }

private:
    bool take(size_t n);

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace brhost
