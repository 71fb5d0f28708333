// Finds where a host application is installed, from the system registry.
#pragma once

#include "host/HostMemory.h"

#include <cstdint>

class QbSystemRegistry : public HostObject {
public:
    explicit QbSystemRegistry(uint32_t rootKey) : fRootKey(rootKey) {}
    virtual ~QbSystemRegistry() = default;

    // The install folder of the named application, held in this object until
    // the next lookup; null when the name is missing or nothing is registered.
    // The version looked up is always 9.0, whatever host is running.
    const char* ApplicationPath(const char* name);

    static constexpr int32_t kBufferSize = 4096;

private:
    uint32_t fRootKey;
    char fBuffer[kBufferSize] = {};
};
