/*
 * The file that keeps the persistent descriptor registry between host runs.
 * All integers are unsigned 32-bit little-endian.
 *
 *   0   magic "BRDS"
 *   4   format version, 1
 *   8   payload length P (bytes from 12 up to the checksum)
 *   12  payload:
 *         entry count
 *         per entry: key length (1..4096), key bytes (UTF-8, no terminator),
 *                    field count,
 *                    per field: four-character key, data length, data bytes
 *   12+P  CRC-32 (IEEE 802.3: reflected polynomial 0xEDB88320, initial value
 *         and final xor 0xFFFFFFFF) of every byte before it
 *
 * The file is exactly 16 + P bytes. A reader refuses anything else: a wrong
 * magic or version, a length that disagrees with the file, a checksum that
 * does not match (a torn or damaged write), counts larger than the bytes left
 * could hold, a key twice. Entries and fields are written in key order, so
 * the same registry always gives the same bytes.
 */
#pragma once

#include "hostapp/store/descriptor.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brhost {

using DescriptorEntries = std::map<std::string, Descriptor>;

constexpr uint32_t kDescriptorFileVersion = 1;
constexpr size_t kMaxDescriptorKeyLength = 4096;
// Larger files are refused unread: the registry holds a few small blocks.
constexpr size_t kMaxDescriptorFileSize = 16u << 20;

std::vector<uint8_t> encodeDescriptorFile(const DescriptorEntries& entries);

// The entries, or nothing with the reason in *why.
std::optional<DescriptorEntries> decodeDescriptorFile(std::span<const uint8_t> bytes,
                                                      std::string* why);

uint32_t crc32(std::span<const uint8_t> bytes);

} // namespace brhost
