#include "Support/SExceptionConstructionGuard.h"

#include <cstdlib>

namespace {
// One plain module-wide flag: everything runs on the host's UI thread.
bool gUnderConstruction = false;
} // namespace

SExceptionConstructionGuard::SExceptionConstructionGuard() {
    if (gUnderConstruction) std::abort();
    gUnderConstruction = true;
}

SExceptionConstructionGuard::~SExceptionConstructionGuard() { gUnderConstruction = false; }

bool SExceptionConstructionGuard::UnderConstruction() { return gUnderConstruction; }
