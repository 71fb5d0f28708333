// The real item suite keeps the contract the plug-in relies on (the same
// table runs against the fake host in tests/plugin/host).
#include "adm_fixture.h"
#include "item_contract.h"

namespace admtest {
namespace {

TEST_F(AdmTest, NumberFieldsKeepTheItemContract) {
    contract::ExpectNumberFieldContract(*items, [this] {
        BrADMDialogRef d = create(kDialogAll);
        return d != nullptr ? item(d, kNumber) : nullptr;
    });
}

} // namespace
} // namespace admtest
