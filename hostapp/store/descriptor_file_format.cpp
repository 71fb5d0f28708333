/*
 * Writes and reads the descriptor registry file. The file is the magic, a version and the payload
 * length, then the payload, then a CRC-32 of everything before it. The payload is an entry count,
 * then per entry a key length, the key, a field count and fields (key, length, data). Decoding
 * checks size, magic, version, length and checksum before parsing. It then rejects counts that the
 * remaining bytes could not hold, duplicate keys and trailing bytes, and sets the reason through
 * why.
 */
#include "hostapp/store/descriptor_file_format.h"

#include "hostapp/store/byte_reader.h"

#include <array>
#include <cstring>

namespace brhost {
namespace {

constexpr uint8_t kMagic[4] = {'B', 'R', 'D', 'S'};
constexpr size_t kHeaderSize = 12;
constexpr size_t kChecksumSize = 4;
// Smallest encodings, used to check counts against the bytes left.
constexpr size_t kMinEntrySize = 4 + 1 + 4;
// Field key plus data length, with empty data.
constexpr size_t kMinFieldSize = 4 + 4;

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void putBytes(std::vector<uint8_t>& out, const void* data, size_t n) {
    // An empty key or field may hand over a null pointer, which memcpy must not receive.
    if (n == 0) return;
    const size_t at = out.size();
    out.resize(at + n);
    std::memcpy(out.data() + at, data, n);
}

std::optional<DescriptorEntries> refuse(std::string* why, const char* reason) {
    // why may be null when the caller does not want a reason.
    if (why) *why = reason;
    return std::nullopt;
}

} // namespace

// Standard reflected CRC-32, with the table built once on first call and the initial and final
// values both all ones.
uint32_t crc32(std::span<const uint8_t> bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> encodeDescriptorFile(const DescriptorEntries& entries) {
    std::vector<uint8_t> out;
    putBytes(out, kMagic, 4);
    putU32(out, kDescriptorFileVersion);
    putU32(out, 0); // payload length, filled in below
    putU32(out, uint32_t(entries.size()));
    for (const auto& [key, descriptor] : entries) {
        putU32(out, uint32_t(key.size()));
        putBytes(out, key.data(), key.size());
        putU32(out, uint32_t(descriptor.fields().size()));
        for (const auto& [fieldKey, data] : descriptor.fields()) {
            putU32(out, fieldKey);
            putU32(out, uint32_t(data.size()));
            putBytes(out, data.data(), data.size());
        }
    }
    // The length is patched in before the checksum is appended, because the checksum covers the
    // header as well.
    const uint32_t payload = uint32_t(out.size() - kHeaderSize);
    for (int i = 0; i < 4; ++i) out[8 + i] = uint8_t(payload >> (8 * i));
    putU32(out, crc32(out));
    return out;
}

std::optional<DescriptorEntries> decodeDescriptorFile(std::span<const uint8_t> bytes,
                                                      std::string* why) {
    if (bytes.size() > kMaxDescriptorFileSize) return refuse(why, "the file is too large");
    // Even an empty registry needs the header and checksum, 16 bytes.
    if (bytes.size() < kHeaderSize + kChecksumSize) return refuse(why, "the file is cut short");
    if (!std::equal(kMagic, kMagic + 4, bytes.begin()))
        return refuse(why, "the file is not a descriptor registry");

    ByteReader header(bytes.subspan(4, 8));
    const uint32_t version = header.u32();
    const uint32_t payload = header.u32();
    if (version != kDescriptorFileVersion) return refuse(why, "the file has an unknown version");
    // Once this holds, the payload subspan below fits inside the file exactly.
    if (payload != bytes.size() - kHeaderSize - kChecksumSize)
        return refuse(why, "the file's length does not match its header (cut short?)");

    const size_t body = bytes.size() - kChecksumSize;
    ByteReader tail(bytes.subspan(body));
    // The checksum is verified before any count is trusted, so a corrupt file is refused as a
    // whole.
    if (tail.u32() != crc32(bytes.first(body)))
        return refuse(why, "the file's checksum does not match");

    ByteReader in(bytes.subspan(kHeaderSize, payload));
    const uint32_t count = in.u32();
    // A count is capped by the bytes left: 90 bytes after the count allow at most 10 entries, so a
    // forged count cannot drive a long loop.
    if (!in.ok() || count > in.remaining() / kMinEntrySize)
        return refuse(why, "the entry count is larger than the file");

    DescriptorEntries entries;
    for (uint32_t e = 0; e < count; ++e) {
        const uint32_t keyLength = in.u32();
        if (!in.ok() || keyLength == 0 || keyLength > kMaxDescriptorKeyLength)
            return refuse(why, "an entry key has an impossible length");
        // A short read here is caught by the ok() check after the field count.
        std::string key = in.text(keyLength);
        const uint32_t fieldCount = in.u32();
        if (!in.ok() || fieldCount > in.remaining() / kMinFieldSize)
            return refuse(why, "a field count is larger than the file");
        Descriptor descriptor;
        for (uint32_t f = 0; f < fieldCount; ++f) {
            const uint32_t fieldKey = in.u32();
            const uint32_t length = in.u32();
            // Only a length that fits in what is left is read, so bytes() below cannot fail.
            if (!in.ok() || length > in.remaining())
                return refuse(why, "a field runs past the file");
            // The encoder writes each field key once from the map, so a repeat marks a damaged
            // file.
            if (descriptor.find(fieldKey)) return refuse(why, "a field key appears twice");
            descriptor.put(fieldKey, in.bytes(length));
        }
        // emplace reports a key already present by returning false in second.
        if (!entries.emplace(std::move(key), std::move(descriptor)).second)
            return refuse(why, "an entry key appears twice");
    }
    if (!in.ok()) return refuse(why, "the file is cut short");
    // Bytes after the last entry mean the count and payload disagree.
    if (in.remaining() != 0) return refuse(why, "the file has bytes after its last entry");
    return entries;
}

} // namespace brhost
