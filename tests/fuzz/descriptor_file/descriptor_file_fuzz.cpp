// Any bytes must decode or be refused without a fault; what decodes must
// survive being written and read again unchanged.
#include "hostapp/store/descriptor_file_format.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    auto entries = brhost::decodeDescriptorFile({data, size}, &why);
    if (entries) {
        auto again = brhost::decodeDescriptorFile(brhost::encodeDescriptorFile(*entries), &why);
        if (!again || *again != *entries) std::abort();
    }
    return 0;
}
