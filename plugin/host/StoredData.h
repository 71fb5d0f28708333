// Raw data kept between host calls: one data field of a descriptor stored
// under a key of the host's persistent descriptor registry. Reads and
// writes fail quietly (the caller falls back to defaults); neither is shown
// to the user.
#pragma once

#include "host/HostSuite.h"

#include <cstdint>
#include <vector>

class StoredData {
public:
    StoredData(const char* registryKey, uint32_t dataKey);
    // Releases both suites.
    ~StoredData();
    StoredData(const StoredData&) = delete;
    StoredData& operator=(const StoredData&) = delete;

    // The stored bytes when they are exactly `length` long; false otherwise
    // (nothing stored, another length, no registry).
    bool Read(uint8_t* bytes, int32_t length);
    // Stores the bytes as a persistent entry; false when the host refused.
    bool Write(const uint8_t* bytes, int32_t length);

private:
    const char* fRegistryKey;
    uint32_t fDataKey;
    HostSuite fRegistry;
    HostSuite fDescriptors;
};
