#include "host/QbPrefs.h"

#include "brindel/host_suites.h"
#include "host/Settings_Window.h"

QbPrefs::QbPrefs(Settings_Window* window)
    : fRegistry(BR_DESCRIPTOR_REGISTRY_SUITE, BR_DESCRIPTOR_REGISTRY_SUITE_VERSION),
      fDescriptors(BR_ACTION_DESCRIPTOR_SUITE, BR_ACTION_DESCRIPTOR_SUITE_VERSION),
      fWindow(window) {}

QbPrefs::~QbPrefs() {
    fRegistry.Release();
    fDescriptors.Release();
}

void QbPrefs::LoadAndApply(bool readStored) {
    if (readStored) fBlock = Read() ? fBlock.Usable() : PrefsBlock{};
    if (fWindow != nullptr) fWindow->ApplySettings(fBlock);
}

void QbPrefs::Store() {
    if (fWindow != nullptr) fWindow->CollectSettings(fBlock);
    fBlock.format = PrefsBlock::kFormat;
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
