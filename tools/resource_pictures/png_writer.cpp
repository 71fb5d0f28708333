// PNG layout: signature, IHDR, one IDAT holding a zlib stream of stored
// deflate blocks (each at most 65,535 bytes), IEND. Each chunk is length,
// type, data, CRC-32 of type and data; the zlib stream ends with Adler-32.
#include "png_writer.h"

#include <array>
#include <fstream>

namespace {

// Table for the reflected CRC-32 polynomial that PNG uses: entry n is n's remainder after eight
// shift steps.
std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

uint32_t Crc(const std::vector<uint8_t>& bytes) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    // Starting at all ones and inverting at the end are both part of PNG's CRC-32.
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

void PutChunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& data) {
    PutBigEndian(file, uint32_t(data.size()));
    // The CRC covers the type and the data but not the length, which is why a separate buffer is
    // built.
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    file.insert(file.end(), typed.begin(), typed.end());
    PutBigEndian(file, Crc(typed));
}

std::vector<uint8_t> ZlibStored(const std::vector<uint8_t>& raw) {
    // 0x78 0x01 means deflate with a 32 KiB window and no preset dictionary, and as a 16-bit
    // number it is a multiple of 31, as zlib requires.
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    // The do-while writes at least one block, so even empty input ends with a final block. Each
    // block header holds the final flag with type 00 (stored), then the length and its one's
    // complement, low byte first. For example, 70,000 bytes give blocks of 65,535 and 4,465, the
    // second one final.
    do {
        const size_t length = std::min<size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(uint8_t(length));
        out.push_back(uint8_t(length >> 8));
        out.push_back(uint8_t(~length));
        out.push_back(uint8_t(~length >> 8));
        out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + length));
        at += length;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, written big-endian with b above a.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, b << 16 | a);
    return out;
}

} // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) return false;
    std::vector<uint8_t> header;
    PutBigEndian(header, uint32_t(width));
    PutBigEndian(header, uint32_t(height));
    // Bit depth 8 and colour type 6, then compression, filter and interlace methods 0.
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace

    std::vector<uint8_t> raw;
    raw.reserve(size_t(height) * (size_t(width) * 4 + 1));
    for (int y = 0; y < height; ++y) {
        // Each row starts with a filter byte; filter 0 leaves the row as is, so a row takes 1 + 4
        // width bytes.
        raw.push_back(0); // no filter
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
            // 0xAARRGGBB is reordered into PNG's R, G, B, A bytes.
            raw.insert(raw.end(),
                       {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)});
        }
    }

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", ZlibStored(raw));
    PutChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    // Returns false when the file could not be opened or written.
    return bool(out);
}
