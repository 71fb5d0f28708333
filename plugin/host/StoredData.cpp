/*
 * Reads and writes one raw data field in the host's descriptor registry, through two host suites
 * held for the object's lifetime. Each call fetches the suites, works on a descriptor and frees it
 * before returning. A uint32_t thrown while fetching a suite is answered as failure.
 */
#include "host/StoredData.h"

#include "brindel/host_suites.h"

#include <algorithm>

StoredData::StoredData(const char* registryKey, uint32_t dataKey)
    : fRegistryKey(registryKey), fDataKey(dataKey),
      fRegistry(BR_DESCRIPTOR_REGISTRY_SUITE, BR_DESCRIPTOR_REGISTRY_SUITE_VERSION),
      fDescriptors(BR_ACTION_DESCRIPTOR_SUITE, BR_ACTION_DESCRIPTOR_SUITE_VERSION) {}

StoredData::~StoredData() {
    fRegistry.Release();
    fDescriptors.Release();
}

bool StoredData::Read(uint8_t* bytes, int32_t length) {
    try {
        const auto& registry = fRegistry.Get<BrDescriptorRegistrySuite>();
        const auto& descriptors = fDescriptors.Get<BrActionDescriptorSuite>();
        BrDescriptorRef descriptor = nullptr;
        // A missing entry gives a plain false, not an error.
        if (registry.get(fRegistryKey, &descriptor) != BR_NO_ERR || descriptor == nullptr)
            return false;
        int32_t stored = 0;
        // Read into a buffer of the stored size, so a host that writes what it
        // holds can never write past ours.
        bool read = descriptors.getDataLength(descriptor, fDataKey, &stored) == BR_NO_ERR &&
                    stored == length;
        if (read) {
            std::vector<uint8_t> buffer(static_cast<std::size_t>(stored));
            read = descriptors.getData(descriptor, fDataKey, buffer.data()) == BR_NO_ERR;
            if (read) std::copy(buffer.begin(), buffer.end(), bytes);
        }
        // The descriptor is freed whether or not the data was read, once get has handed one out.
        descriptors.free(descriptor);
        return read;
    } catch (uint32_t) {
        return false;
    }
}

bool StoredData::Write(const uint8_t* bytes, int32_t length) {
    try {
        const auto& registry = fRegistry.Get<BrDescriptorRegistrySuite>();
        const auto& descriptors = fDescriptors.Get<BrActionDescriptorSuite>();
        BrDescriptorRef descriptor = nullptr;
        // Each write builds a new descriptor that holds only this one field.
        if (descriptors.make(&descriptor) != BR_NO_ERR || descriptor == nullptr) return false;
        bool written = descriptors.putData(descriptor, fDataKey, length, bytes) == BR_NO_ERR;
        if (written)
            written = registry.registerDescriptor(fRegistryKey, descriptor, 1) == BR_NO_ERR;
        descriptors.free(descriptor);
        return written;
    } catch (uint32_t) {
        return false;
    }
}
