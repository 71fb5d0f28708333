// Property lists for the test modules, encoded as the host reads them.
#pragma once

#include "brindel/resources.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brtest {

// Encodes properties least significant byte first into a body, counting them, and bytes() prefixes
// an 8-byte header of a zero word and that count; calls chain, and bytes() can be called
// repeatedly.
class PropertyListBuilder {
public:
    PropertyListBuilder& word(uint32_t key, uint32_t value) {
        std::vector<uint8_t> data;
        putU32(data, value);
        return add(key, data);
    }
    PropertyListBuilder& pascal(uint32_t key, const std::string& text) {
        // The length prefix is one byte, text.size() cast to uint8_t.
        std::vector<uint8_t> data{uint8_t(text.size())};
        data.insert(data.end(), text.begin(), text.end());
        return add(key, data);
    }
    PropertyListBuilder& cString(uint32_t key, const std::string& text) {
        std::vector<uint8_t> data(text.begin(), text.end());
        data.push_back(0);
        return add(key, data);
    }
    PropertyListBuilder& add(uint32_t key, const std::vector<uint8_t>& data,
                             uint32_t vendor = BR_FOURCC('8', 'B', 'I', 'M')) {
        putU32(body_, vendor);
        putU32(body_, key);
        putU32(body_, 0);
        putU32(body_, uint32_t(data.size()));
        body_.insert(body_.end(), data.begin(), data.end());
        // Pads the body to a multiple of 4, while the length field keeps the unpadded size:
        // "PluginMain" plus its zero is 11 bytes, recorded as 11 and padded to 12.
        body_.resize((body_.size() + 3) & ~size_t(3));
        ++count_;
        return *this;
    }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out;
        putU32(out, 0);
        putU32(out, count_);
        out.insert(out.end(), body_.begin(), body_.end());
        return out;
    }

private:
    static void putU32(std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    }
    std::vector<uint8_t> body_;
    uint32_t count_ = 0;
};

} // namespace brtest
