// The fake host keeps the item contract the real host keeps (the same table
// runs against the real suites in tests/hostapp/adm).
#include "FakeHost.h"
#include "item_contract.h"

#include <memory>
#include <vector>

namespace {

TEST(FakeHostContract, NumberFieldsAnswerAsTheRealHostDoes) {
    fake::Reset();
    const void* table = nullptr;
    ASSERT_EQ(
        fake::BasicSuite()->acquireSuite(BR_ADM_ITEM_SUITE, BR_ADM_ITEM_SUITE_VERSION, &table),
        BR_NO_ERR);
    std::vector<std::unique_ptr<fake::Item>> fields;
    contract::ExpectNumberFieldContract(*static_cast<const BrADMItemSuite*>(table), [&] {
        fields.push_back(std::make_unique<fake::Item>());
        fields.back()->kind = BR_ITEM_NUMBER_EDIT;
        return fields.back()->Ref();
    });
    fake::BasicSuite()->releaseSuite(BR_ADM_ITEM_SUITE, BR_ADM_ITEM_SUITE_VERSION);
}

} // namespace
