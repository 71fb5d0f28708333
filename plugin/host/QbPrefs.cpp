#include "host/QbPrefs.h"

#include "picker/BrindelUI.h"

QbPrefs::QbPrefs(BrindelUI* window) : fStore(kRegistryKey, kDataKey), fWindow(window) {}

QbPrefs::~QbPrefs() = default;

void QbPrefs::LoadAndApply(bool readStored) {
    if (readStored && !Read()) fBlock = PrefsBlock{};
    Apply();
}

void QbPrefs::Store() {
    Collect();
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

// The window applies what it has bound in; the rest of the block is kept as
// read, so settings of parts not shown are stored back unchanged.
void QbPrefs::Apply() {
    if (fWindow == nullptr) return;
    fWindow->SetSectionOpen(0, fBlock.paletteOpen == 1);
    fWindow->SetSectionOpen(1, fBlock.resultsOpen == 1);
    fWindow->SetPaletteOrder(fBlock.sortOrder);
    if (fBlock.paletteShown != 0) fWindow->RecreatePalette();
}

void QbPrefs::Collect() {
    if (fWindow == nullptr) return;
    fBlock.format = PrefsBlock::kFormat;
    fBlock.paletteShown = fWindow->PaletteCreated() ? 1 : 0;
    fBlock.paletteOpen = fWindow->IsSectionOpen(0) ? 1 : 0;
    fBlock.resultsOpen = fWindow->IsSectionOpen(1) ? 1 : 0;
    fBlock.sortOrder = static_cast<int16_t>(fWindow->PaletteOrder());
}
