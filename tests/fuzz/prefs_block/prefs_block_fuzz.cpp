// The settings block comes back from the host's registry, where anything
// may have been stored: any bytes must read without fault, only exactly 212
// of them as a block, and a block read once must write and read back the
// same (padding and the ignored high parts aside).
#include "host/PrefsBlock.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::optional<PrefsBlock> block = PrefsBlock::Unpack(std::span(data, size));
    if (block.has_value() != (size == PrefsBlock::kSize)) std::abort();
    if (!block) return 0;
    const auto once = block->Pack();
    const std::optional<PrefsBlock> again = PrefsBlock::Unpack(once);
    if (!again || again->Pack() != once) std::abort();
    return 0;
}
