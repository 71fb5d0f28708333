// The selector of a channel radio item, bound to the owner's value set of
// its model (and, for HVC, the owner's HVC space handle).
#pragma once

#include "selectors/Color_Selector.h"

#include <memory>

// Null for an item that is not one of the twelve channel buttons. The
// selector starts with web-only off. Throws -108 when the host refuses its
// block.
std::unique_ptr<Color_Selector> MakeSelector(int32_t radioItem, Selector_Owner& owner);
