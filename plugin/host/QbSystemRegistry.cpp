#include "host/QbSystemRegistry.h"

#include "platform/WindowServices.h"

#include <cstdio>

const char* QbSystemRegistry::ApplicationPath(const char* name) {
    if (name == nullptr) return nullptr;
    char version[32];
    std::snprintf(version, sizeof version, "%ld.%ld", 9L, 0L);
    char keyPath[512];
    const int length =
        std::snprintf(keyPath, sizeof keyPath, "SOFTWARE\\Adobe\\%s\\%s\\", name, version);
    // A name too long for the key path cannot name a registered application.
    if (length < 0 || length >= static_cast<int>(sizeof keyPath)) return nullptr;
    if (!platform::ReadRegistryString(fRootKey, keyPath, "ApplicationPath", fBuffer, kBufferSize))
        return nullptr;
    return fBuffer;
}
