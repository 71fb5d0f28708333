// One host suite, acquired through the current basic suite the first time it
// is used. A refusal is thrown as the host's 32-bit error code.
#pragma once

#include "brindel/types.h"
#include "host/HostErrors.h"

#include <cstdint>

class HostSuite {
public:
    constexpr HostSuite(const char* name, int32_t version) : fName(name), fVersion(version) {}

    HostSuite(const HostSuite&) = delete;
    HostSuite& operator=(const HostSuite&) = delete;

    // The suite's function table; acquires it when needed. Throws the host's
    // error (uint32_t), or kNoBasicSuiteError without a basic suite.
    template <typename Suite> const Suite& Get() { return *static_cast<const Suite*>(Acquire()); }
    const void* Acquire();

    // Balances the acquisition, when there was one; the pointer is cleared
    // even when no basic suite is left to tell.
    void Release() noexcept;

    // Drops the table without telling the host (the host behind the module
    // was replaced).
    void Forget() noexcept {
        fSuite = nullptr;
        fError = BR_NO_ERR;
    }

    bool IsAcquired() const { return fSuite != nullptr; }
    BrErr LastError() const { return fError; }
    const char* Name() const { return fName; }
    int32_t Version() const { return fVersion; }

private:
    const void* fSuite = nullptr;
    const char* fName;
    int32_t fVersion;
    BrErr fError = BR_NO_ERR;
};
