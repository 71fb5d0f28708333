#include "platform/PlatformSuite.h"

#include "host/GlobalSuites.h"

namespace platform {

const BrPlatformSuite* Suite() noexcept {
    try {
        return &host::PlatformSuite().Get<BrPlatformSuite>();
    } catch (...) {
        return nullptr;
    }
}

} // namespace platform
