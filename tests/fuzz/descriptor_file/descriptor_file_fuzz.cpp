// Any bytes must decode or be refused without a fault; what decodes must
// survive being written and read again unchanged. Random bytes almost never
// carry a matching length and checksum, so each input is also read with
// both made right: that copy reaches the entries' reader.
#include "hostapp/store/descriptor_file_format.h"

#include <cstdlib>
#include <vector>

namespace {

void Check(std::span<const uint8_t> bytes) {
    std::string why;
    auto entries = brhost::decodeDescriptorFile(bytes, &why);
    if (!entries) {
        if (why.empty()) std::abort();
        return;
    }
    auto again = brhost::decodeDescriptorFile(brhost::encodeDescriptorFile(*entries), &why);
    if (!again || *again != *entries) std::abort();
}

void PutWord(std::vector<uint8_t>& bytes, std::size_t at, uint32_t word) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(word >> (8 * i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Check({data, size});
    if (size < 16) return 0;
    std::vector<uint8_t> sealed(data, data + size);
    PutWord(sealed, 8, static_cast<uint32_t>(size - 16));
    PutWord(sealed, size - 4, brhost::crc32({sealed.data(), size - 4}));
    Check(sealed);
    return 0;
}
