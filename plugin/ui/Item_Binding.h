// What an item's user data points to: a control or a radio group bound to
// the item. One polymorphic base lets every lookup check what it found
// before using it, so a radio item is never taken for a control.
#pragma once

#include "brindel/adm_types.h"

class Item_Binding {
public:
    virtual ~Item_Binding() = default;

    // The binding stored in an item's user data, or null.
    static Item_Binding* OfItem(BrADMItemRef item);
    // The user data value that stands for this binding.
    void* AsUserData() { return this; }
};
