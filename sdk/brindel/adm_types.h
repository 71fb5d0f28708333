/*
 * Handles and procedure types shared by the dialog-manager (ADM) suites.
 * Item coordinates are pixels with (0, 0) at the item's top-left.
 */
#ifndef BRINDEL_ADM_TYPES_H
#define BRINDEL_ADM_TYPES_H

#include "brindel/types.h"

typedef struct BrADMDialog* BrADMDialogRef;
typedef struct BrADMItem* BrADMItemRef;
typedef struct BrADMNotifier* BrADMNotifierRef;
typedef struct BrADMTracker* BrADMTrackerRef;
typedef struct BrADMDrawer* BrADMDrawerRef;
typedef struct BrADMList* BrADMListRef;
typedef struct BrADMEntry* BrADMEntryRef;
/* A native window: what device contexts are taken from. */
typedef struct BrOpaque* BrWindowRef;

typedef uint8_t BrBool;

/* Called by the dialog create operation before it returns; a non-zero
   answer makes the creation fail. */
typedef BrErr (*BrADMDialogInitProc)(BrADMDialogRef dialog);
/* The dialog's own tracker, for key strokes when its event mask asks. */
typedef BrBool (*BrADMDialogTrackProc)(BrADMDialogRef dialog, BrADMTrackerRef tracker);

typedef BrBool (*BrADMItemTrackProc)(BrADMItemRef item, BrADMTrackerRef tracker);
typedef void (*BrADMItemNotifyProc)(BrADMItemRef item, BrADMNotifierRef notifier);
typedef void (*BrADMItemDestroyProc)(BrADMItemRef item);
typedef void (*BrADMItemDrawProc)(BrADMItemRef item, BrADMDrawerRef drawer);
/* Formats a float for the item's text; false when it cannot. */
typedef BrBool (*BrADMItemFloatToTextProc)(BrADMItemRef item, float value, char* text,
                                           int32_t maxLength);
/* Reads the item's text as a float; false when it cannot. */
typedef BrBool (*BrADMItemTextToFloatProc)(BrADMItemRef item, const char* text, float* value);

/* Tracker actions. */
enum {
    BR_ADM_ACTION_MOUSE_DRAGGED = 1,
    BR_ADM_ACTION_BUTTON_PRESSED = 2,
    BR_ADM_ACTION_BUTTON_RELEASED = -2,
    BR_ADM_ACTION_KEY_STROKE = -15,
};

/* Modifier bits for the tracker's modifier test. */
enum {
    BR_ADM_MODIFIER_SHIFT = 0x0200,
    BR_ADM_MODIFIER_CONTROL = 0x0400,
    BR_ADM_MODIFIER_ALT = 0x0800,
};

/* Dialog event mask bit asking for key strokes at the dialog's tracker. */
#define BR_ADM_MASK_KEY_STROKES 0x0004

/* Notifier types. */
#define BR_ADM_USER_CHANGED "ADM User Changed Notifier"
#define BR_ADM_INTERMEDIATE_CHANGED "ADM Intermediate Changed Notifier"
#define BR_ADM_TEXT_SELECTION_CHANGED "ADM Text Selection Change Notification"

/* Units shown by number fields. */
enum {
    BR_ADM_UNITS_NONE = 0,
    BR_ADM_UNITS_PERCENT = 6,
    BR_ADM_UNITS_DEGREES = 7,
};

/* Fonts. */
enum {
    BR_ADM_FONT_DEFAULT = 0,
    BR_ADM_FONT_DIALOG = 1,
    BR_ADM_FONT_PALETTE = 2,
    BR_ADM_FONT_BOLD_DIALOG = 5,
};

/* The host's interface colours for the drawer. */
enum {
    BR_ADM_COLOUR_BLACK = 0,
    BR_ADM_COLOUR_WHITE = 1,
    BR_ADM_COLOUR_HILITE = 2,
    BR_ADM_COLOUR_HILITE_TEXT = 3,
    BR_ADM_COLOUR_LIGHT = 4,
    BR_ADM_COLOUR_BACKGROUND = 5,
    BR_ADM_COLOUR_SHADOW = 6,
    BR_ADM_COLOUR_DISABLED = 7,
};

#endif
