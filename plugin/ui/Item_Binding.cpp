/*
 * Recovers the binding kept in an item's user data; a null item gives null.
 */
#include "ui/Item_Binding.h"

#include "host/AdmSuiteTable.h"

Item_Binding* Item_Binding::OfItem(BrADMItemRef item) {
    if (item == nullptr) return nullptr;
    return static_cast<Item_Binding*>(adm::Item().getUserData(item));
}
