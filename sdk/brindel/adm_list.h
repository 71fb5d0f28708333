/* ADM List and Entry Suites: the entries of a pop-up list item. */
#ifndef BRINDEL_ADM_LIST_H
#define BRINDEL_ADM_LIST_H

#include "brindel/adm_types.h"

#define BR_ADM_LIST_SUITE "ADM List Suite"
#define BR_ADM_LIST_SUITE_VERSION 3

typedef struct BrADMListSuite {
    /* Appends an entry and answers it. */
    BrADMEntryRef (*insertEntry)(BrADMListRef list, const char* text);
    int32_t (*numberOfEntries)(BrADMListRef list);
    BrADMEntryRef (*getEntry)(BrADMListRef list, int32_t index);
    /* The selected entry, or null. */
    BrADMEntryRef (*getActiveEntry)(BrADMListRef list);
} BrADMListSuite;

#define BR_ADM_ENTRY_SUITE "ADM Entry Suite"
#define BR_ADM_ENTRY_SUITE_VERSION 5

typedef struct BrADMEntrySuite {
    /* Makes the entry the selected one (selection is single). */
    void (*select)(BrADMEntryRef entry, BrBool select);
    /* The entry's position in its list. */
    int32_t (*getIndex)(BrADMEntryRef entry);
    void (*setText)(BrADMEntryRef entry, const char* text);
} BrADMEntrySuite;

#endif
