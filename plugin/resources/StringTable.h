// The module's string table, read by the host as (id, index).
#ifndef BRINDEL_RESOURCES_STRINGTABLE_H
#define BRINDEL_RESOURCES_STRINGTABLE_H

#include "brindel/resources.h"

namespace resources {

// The list whose entry 0 is the string numbered id, or null.
const BrStringList* FindStringList(int32_t id);

} // namespace resources

#endif
