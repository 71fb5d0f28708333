// The settings block comes back from the host's registry, where anything
// may have been stored: any bytes must read without fault, only exactly 212
// of them as a block, and a block read once must write and read back the
// same (padding and the ignored high parts aside). Making a block usable is
// stable.
//
// Then the bytes are what the registry holds when a picker window runs: the
// window reads them, applies what is usable (defaults for anything else),
// paints every item and closes with OK; what it then stores is a usable
// block with the window settings it applied. The raw block, unchecked, is
// also applied to the window without fault.
#include "FuzzPicker.h"

#include "host/PrefsBlock.h"
#include "host/QbPrefs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::optional<PrefsBlock> block = PrefsBlock::Unpack(std::span(data, size));
    if (block.has_value() != (size == PrefsBlock::kSize)) std::abort();
    if (block) {
        const auto once = block->Pack();
        const std::optional<PrefsBlock> again = PrefsBlock::Unpack(once);
        if (!again || again->Pack() != once) std::abort();
        const PrefsBlock usable = block->Usable();
        if (usable.Usable().Pack() != usable.Pack()) std::abort();
    }

    FuzzPicker picker;
    fake::Host& host = fake::host();
    host.descriptorRegistry[QbPrefs::kRegistryKey][QbPrefs::kDataKey].assign(data, data + size);
    host.runScripts.push_back([&picker](fake::Dialog&) { picker.DrawAll(); });
    if (picker.window->Run() != PickerItem::kOk) std::abort();
    const PrefsBlock applied = block ? block->Usable() : PrefsBlock{};
    if (picker.window->Prefs() == nullptr ||
        picker.window->Prefs()->Block().Pack() != applied.Pack())
        std::abort();

    picker.window->SaveSettings();
    const auto& stored = host.descriptorRegistry[QbPrefs::kRegistryKey][QbPrefs::kDataKey];
    const std::optional<PrefsBlock> saved = PrefsBlock::Unpack(stored);
    if (!saved || saved->Usable().Pack() != saved->Pack()) std::abort();
    if (saved->munsell != applied.munsell || saved->webOnly != applied.webOnly ||
        saved->channel != applied.channel ||
        (saved->sortOrder & 0xFF) != (applied.sortOrder & 0xFF))
        std::abort();

    if (block) {
        picker.window->ApplySettings(*block);
        picker.DrawAll();
    }
    return 0;
}
