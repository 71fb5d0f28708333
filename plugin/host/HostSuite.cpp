/*
 * Acquires a suite lazily through the current call's basic suite and caches its table until
 * Release returns it to the basic suite current at that time.
 */
#include "host/HostSuite.h"

#include "host/HostMemory.h"

const void* HostSuite::Acquire() {
    if (fSuite != nullptr) return fSuite;
    const BrBasicSuite* basic = host::CurrentBasicSuite();
    if (basic == nullptr || basic->acquireSuite == nullptr) ThrowSuiteError(kNoBasicSuiteError);
    const void* suite = nullptr;
    fError = basic->acquireSuite(fName, fVersion, &suite);
    if (fError == BR_NO_ERR && suite == nullptr) {
        // Success without a table is no suite at all; balance the acquisition.
        if (basic->releaseSuite != nullptr) basic->releaseSuite(fName, fVersion);
        fError = BR_ERR_SUITE_NOT_FOUND;
    }
    // A failed attempt leaves fSuite null, so the next Get asks the host again.
    if (fError != BR_NO_ERR) ThrowSuiteError(static_cast<uint32_t>(fError));
    fSuite = suite;
    return fSuite;
}

void HostSuite::Release() noexcept {
    if (fSuite == nullptr) return;
    // Cleared first, so a later Acquire asks afresh even when no basic suite is left to tell.
    fSuite = nullptr;
    const BrBasicSuite* basic = host::CurrentBasicSuite();
    if (basic != nullptr && basic->releaseSuite != nullptr) basic->releaseSuite(fName, fVersion);
}
