/* ADM Notifier and Tracker Suites: what happened to an item. */
#ifndef BRINDEL_ADM_EVENTS_H
#define BRINDEL_ADM_EVENTS_H

#include "brindel/adm_types.h"

#define BR_ADM_NOTIFIER_SUITE "ADM Notifier Suite"
#define BR_ADM_NOTIFIER_SUITE_VERSION 2

typedef struct BrADMNotifierSuite {
    /* True when the notification has that type name. */
    BrBool (*isNotifierType)(BrADMNotifierRef notifier, const char* type);
    BrADMItemRef (*getItem)(BrADMNotifierRef notifier);
} BrADMNotifierSuite;

#define BR_ADM_TRACKER_SUITE "ADM Tracker Suite"
#define BR_ADM_TRACKER_SUITE_VERSION 1

typedef struct BrADMTrackerSuite {
    /* 2 press, 1 drag, -2 release, -15 key stroke. */
    int32_t (*getAction)(BrADMTrackerRef tracker);
    /* The mouse point in the item's coordinates. */
    void (*getPoint)(BrADMTrackerRef tracker, BrPoint* point);
    /* True when the modifier key (BR_ADM_MODIFIER_...) is held. */
    BrBool (*testModifier)(BrADMTrackerRef tracker, int32_t modifier);
    /* The character of a key stroke (Latin-1; 13 Return, 27 Escape). */
    int32_t (*getCharacter)(BrADMTrackerRef tracker);
    /* Stops the host's own handling of this event. */
    void (*abort)(BrADMTrackerRef tracker);
} BrADMTrackerSuite;

#endif
