#include "host/QbPrefs.h"

#include "brindel/host_suites.h"
#include "palette/PalettePrefs.h"
#include "picker/BrindelUI.h"

QbPrefs::QbPrefs(BrindelUI* window)
    : fRegistry(BR_DESCRIPTOR_REGISTRY_SUITE, BR_DESCRIPTOR_REGISTRY_SUITE_VERSION),
      fDescriptors(BR_ACTION_DESCRIPTOR_SUITE, BR_ACTION_DESCRIPTOR_SUITE_VERSION),
      fWindow(window) {}

QbPrefs::~QbPrefs() {
    fRegistry.Release();
    fDescriptors.Release();
}

void QbPrefs::LoadAndApply(bool readStored) {
    if (readStored && !Read()) fBlock = PrefsBlock{};
    Apply();
}

void QbPrefs::Store() {
    Collect();
    Write();
}

bool QbPrefs::Read() {
    try {
        const auto& registry = fRegistry.Get<BrDescriptorRegistrySuite>();
        const auto& descriptors = fDescriptors.Get<BrActionDescriptorSuite>();
        BrDescriptorRef descriptor = nullptr;
        if (registry.get(kRegistryKey, &descriptor) != BR_NO_ERR || descriptor == nullptr)
            return false;
        bool read = false;
        int32_t length = 0;
        std::array<uint8_t, PrefsBlock::kSize> bytes{};
        if (descriptors.getDataLength(descriptor, kDataKey, &length) == BR_NO_ERR &&
            length == static_cast<int32_t>(PrefsBlock::kSize) &&
            descriptors.getData(descriptor, kDataKey, bytes.data()) == BR_NO_ERR) {
            if (std::optional<PrefsBlock> block = PrefsBlock::Unpack(bytes)) {
                fBlock = *block;
                read = true;
            }
        }
        descriptors.free(descriptor);
        return read;
    } catch (uint32_t) {
        return false;
    }
}

bool QbPrefs::Write() {
    try {
        const auto& registry = fRegistry.Get<BrDescriptorRegistrySuite>();
        const auto& descriptors = fDescriptors.Get<BrActionDescriptorSuite>();
        BrDescriptorRef descriptor = nullptr;
        if (descriptors.make(&descriptor) != BR_NO_ERR || descriptor == nullptr) return false;
        const std::array<uint8_t, PrefsBlock::kSize> bytes = fBlock.Pack();
        bool written = descriptors.putData(descriptor, kDataKey, static_cast<int32_t>(bytes.size()),
                                           bytes.data()) == BR_NO_ERR;
        if (written)
            written = registry.registerDescriptor(kRegistryKey, descriptor, 1) == BR_NO_ERR;
        descriptors.free(descriptor);
        return written;
    } catch (uint32_t) {
        return false;
    }
}

// The window applies what it has bound in; the rest of the block is kept as
// read, so settings of parts not shown are stored back unchanged.
void QbPrefs::Apply() {
    if (fWindow == nullptr) return;
    fWindow->SetSectionOpen(0, fBlock.paletteOpen == 1);
    fWindow->SetSectionOpen(1, fBlock.resultsOpen == 1);
    if (QbRangeSelector* panel = fWindow->Panel()) ApplyPaletteFields(fBlock, *panel);
    // The order is read back as its low byte.
    fWindow->SetPaletteOrder(fBlock.sortOrder & 0xFF);
    if (fBlock.paletteShown != 0) fWindow->RecreatePalette();
}

void QbPrefs::Collect() {
    if (fWindow == nullptr) return;
    fBlock.format = PrefsBlock::kFormat;
    fBlock.paletteShown = fWindow->PaletteCreated() ? 1 : 0;
    fBlock.paletteOpen = fWindow->IsSectionOpen(0) ? 1 : 0;
    fBlock.resultsOpen = fWindow->IsSectionOpen(1) ? 1 : 0;
    fBlock.sortOrder = static_cast<int16_t>(fWindow->PaletteOrder());
    if (const QbRangeSelector* panel = fWindow->Panel()) CollectPaletteFields(fBlock, *panel);
}
