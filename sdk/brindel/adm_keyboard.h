/* Keyboard use of dialogs: user items that take the keyboard focus, the
   tracker characters of the keys that move such controls, and the suite
   that gives an item the focus. */
#ifndef BRINDEL_ADM_KEYBOARD_H
#define BRINDEL_ADM_KEYBOARD_H

#include "brindel/adm_types.h"

/* A further BR_ITEM_FLAG_ bit (resources.h): a user item that Tab reaches.
   Focused, it shows a focus frame and hears key strokes at its track
   procedure (action BR_ADM_ACTION_KEY_STROKE); a track procedure answering
   false leaves the key to the dialog (Return, Escape). */
#define BR_ITEM_FLAG_TAB_STOP 16

/* Tracker characters (getCharacter) of the keys that have no text. */
#define BR_ADM_KEY_HOME 1
#define BR_ADM_KEY_END 4
#define BR_ADM_KEY_LEFT 28
#define BR_ADM_KEY_RIGHT 29
#define BR_ADM_KEY_UP 30
#define BR_ADM_KEY_DOWN 31

#define BR_ADM_FOCUS_SUITE "ADM Focus Suite"
#define BR_ADM_FOCUS_SUITE_VERSION 1

typedef struct BrADMFocusSuite {
    /* Gives the item the keyboard focus; an edit field's text is selected
       whole, so what is typed next replaces it. */
    void (*activate)(BrADMItemRef item);
} BrADMFocusSuite;

#endif
