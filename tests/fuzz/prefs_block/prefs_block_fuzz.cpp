// The settings block comes back from the host's registry, where anything
// may have been stored: any bytes must read without fault, only exactly 212
// of them as a block, and a block read once must write and read back the
// same (padding and the ignored high parts aside). Making a block usable is
// stable, and the block is applied to a picker window on the fake host.
#include "FakeHost.h"
#include "host/HostKind.h"
#include "host/HostMemory.h"

#include "host/PrefsBlock.h"
#include "picker/BrindelUI.h"
#include "resources/ResourceIds.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

struct Window {
    Window() {
        fake::Reset();
        host::SetCurrentBasicSuite(fake::BasicSuite());
        host::SetCurrentHostKind(HostKind::FullEditor);
        params = fake::PickerParams(BR_SPACE_RGB, 0x8000, 0x4000, 0x2000);
        state = new PickerColorState(&params);
        window = new BrindelUI(state, "Brindel", resources::kPickerDialogId);
        if (window->Hub() == nullptr) std::abort();
    }
    BrPickerParams params{};
    PickerColorState* state;
    BrindelUI* window;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::optional<PrefsBlock> block = PrefsBlock::Unpack(std::span(data, size));
    if (block.has_value() != (size == PrefsBlock::kSize)) std::abort();
    if (!block) return 0;
    const auto once = block->Pack();
    const std::optional<PrefsBlock> again = PrefsBlock::Unpack(once);
    if (!again || again->Pack() != once) std::abort();

    const PrefsBlock usable = block->Usable();
    if (usable.Usable().Pack() != usable.Pack()) std::abort();

    // The window takes even the raw block without fault; what it gives back
    // after the usable one is usable.
    static Window window;
    window.window->ApplySettings(*block);
    window.window->ApplySettings(usable);
    PrefsBlock collected = usable;
    window.window->CollectSettings(collected);
    if (collected.Usable().Pack() != collected.Pack()) std::abort();
    return 0;
}
