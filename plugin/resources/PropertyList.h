// The property list by which the host recognises the module as a colour
// picker and finds its entry point.
#ifndef BRINDEL_RESOURCES_PROPERTYLIST_H
#define BRINDEL_RESOURCES_PROPERTYLIST_H

#include <cstdint>
#include <span>

namespace resources {

std::span<const uint8_t> PropertyList();

} // namespace resources

#endif
