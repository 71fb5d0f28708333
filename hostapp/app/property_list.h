/*
 * The plug-in's property list ('PiPL' 16000), read as untrusted bytes.
 * Little-endian: version (4, 0), count (4), then count properties of
 * vendor (4), key (4), id (4), length (4) and length data bytes padded to a
 * multiple of 4. The host uses the kind, the name and the entry point.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace brhost {

struct PropertyList {
    std::optional<uint32_t> kind;
    std::string name;       // 'name', a Pascal string
    std::string entryPoint; // 'wx86', a C string
};

// The properties, or nothing with the reason in *why.
std::optional<PropertyList> parsePropertyList(std::span<const uint8_t> bytes, std::string* why);

std::string fourCharText(uint32_t code);

} // namespace brhost
