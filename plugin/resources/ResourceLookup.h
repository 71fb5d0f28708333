// The exported resource lookup (brindel/resources.h gives the contract).
#ifndef BRINDEL_RESOURCES_RESOURCELOOKUP_H
#define BRINDEL_RESOURCES_RESOURCELOOKUP_H

#include "brindel/resources.h"

BR_EXPORT const void* BrindelFindResource(uint32_t type, int32_t id, uint32_t* size);

#endif
