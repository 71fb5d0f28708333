/*
 * The basic suite: the one suite handed to the plug-in in its parameter
 * block. Every other suite is acquired through it by name and version.
 */
#ifndef BRINDEL_BASIC_SUITE_H
#define BRINDEL_BASIC_SUITE_H

#include "brindel/types.h"

typedef struct BrBasicSuite {
    /* Fills *suite with the named suite's function table; an unknown name or
       version answers an error and leaves *suite null. */
    BrErr (*acquireSuite)(const char* name, int32_t version, const void** suite);
    /* Balances one acquireSuite of the same name and version. */
    BrErr (*releaseSuite)(const char* name, int32_t version);
    /* A block of size bytes, or an error ('!MEM') with *block null. */
    BrErr (*allocateBlock)(size_t size, void** block);
    /* Frees a block from allocateBlock; null is ignored. */
    BrErr (*freeBlock)(void* block);
} BrBasicSuite;

#endif
