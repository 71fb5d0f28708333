/*
 * Moves the settings block between the window and the host's registry. LoadAndApply fills fBlock
 * and pushes it into the window; Store pulls the window's state into fBlock and writes it out.
 */
#include "host/QbPrefs.h"

#include "host/Settings_Window.h"

QbPrefs::QbPrefs(Settings_Window* window) : fStore(kRegistryKey, kDataKey), fWindow(window) {}

QbPrefs::~QbPrefs() = default;

void QbPrefs::LoadAndApply(bool readStored) {
    // Read replaces fBlock only on success. On failure the whole block resets to defaults, and
    // without readStored the current block is applied again.
    if (readStored) fBlock = Read() ? fBlock.Usable() : PrefsBlock{};
    if (fWindow != nullptr) fWindow->ApplySettings(fBlock);
}

void QbPrefs::Store() {
    if (fWindow != nullptr) fWindow->CollectSettings(fBlock);
    fBlock.format = PrefsBlock::kFormat;
    Write();
}

bool QbPrefs::Read() {
    std::array<uint8_t, PrefsBlock::kSize> bytes{};
    if (!fStore.Read(bytes.data(), static_cast<int32_t>(bytes.size()))) return false;
    std::optional<PrefsBlock> block = PrefsBlock::Unpack(bytes);
    if (!block) return false;
    fBlock = *block;
    return true;
}

bool QbPrefs::Write() {
    const std::array<uint8_t, PrefsBlock::kSize> bytes = fBlock.Pack();
    return fStore.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
}
