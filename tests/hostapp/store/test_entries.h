// Small registries shared by the store tests.
#pragma once

#include "hostapp/store/descriptor_file_format.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace brhost::testing {

// One field, stored under the given key.
inline Descriptor descriptorWith(uint32_t key, std::vector<uint8_t> data) {
    Descriptor d;
    d.put(key, std::move(data));
    return d;
}

// Three edge cases for the encoder: a 212-byte field under a long key, a descriptor with an empty
// field and the largest 32-bit field key, and a descriptor with no fields.
inline DescriptorEntries sampleEntries() {
    DescriptorEntries entries;
    entries["4F72FCD0-E952-11D8-A01B-0030657D12DD"] =
        descriptorWith(0x51623036, std::vector<uint8_t>(212, 0x5A));
    Descriptor two;
    two.put(1, {});
    two.put(0xFFFFFFFF, {1, 2, 3});
    entries["second"] = two;
    entries["empty"] = Descriptor{};
    return entries;
}

inline std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Truncates, so the file ends up holding exactly these bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace brhost::testing
