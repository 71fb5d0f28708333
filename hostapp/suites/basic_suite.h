// The basic suite: suites by name and version from the registry, memory
// blocks from the accounting. One per process; both arguments must outlive
// every plug-in call.
#pragma once

#include "brindel/basic_suite.h"
#include "hostapp/suites/block_accounting.h"
#include "hostapp/suites/suite_registry.h"

namespace brhost {

const BrBasicSuite* installBasicSuite(const SuiteRegistry& registry, BlockAccounting& blocks);

} // namespace brhost
