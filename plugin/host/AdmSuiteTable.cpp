#include "host/AdmSuiteTable.h"

#include <initializer_list>

namespace adm {

namespace {
// Static storage, not a host block: it outlives every call.
AdmSuiteTable gTable;
} // namespace

AdmSuiteTable& Suites() { return gTable; }

void ForgetSuites() {
    for (HostSuite* suite : {&gTable.basic, &gTable.dialog, &gTable.item, &gTable.notifier,
                             &gTable.tracker, &gTable.drawer, &gTable.list, &gTable.entry})
        suite->Forget();
}

} // namespace adm
