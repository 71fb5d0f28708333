/* ADM Dialog Suite: dialogs built from the plug-in's dialog templates. */
#ifndef BRINDEL_ADM_DIALOG_H
#define BRINDEL_ADM_DIALOG_H

#include "brindel/adm_types.h"

#define BR_ADM_DIALOG_SUITE "ADM Dialog Suite"
#define BR_ADM_DIALOG_SUITE_VERSION 8

enum { BR_ADM_DIALOG_STYLE_MODAL = 0 };

typedef struct BrADMDialogSuite {
    /* Builds the dialog from the plug-in's template resourceId, hidden. The
       init procedure runs before this returns; null when it fails or the
       template is missing. */
    BrADMDialogRef (*create)(BrPluginRef plugin, const char* name, int32_t resourceId,
                             int32_t style, BrADMDialogInitProc init, void* userData,
                             int32_t options);
    void* (*getUserData)(BrADMDialogRef dialog);
    void (*show)(BrADMDialogRef dialog, BrBool show);
    /* Runs the dialog modally (runs may nest); answers the id of the item
       that ended the run (Escape ends it as item 2, Return as the default
       button). */
    int32_t (*runModal)(BrADMDialogRef dialog);
    /* Ends the innermost modal run of the dialog with that item id. */
    void (*endModal)(BrADMDialogRef dialog, int32_t itemId, BrBool cancelled);
    /* Destroys the dialog and its items (their destroy procedures run). */
    void (*destroy)(BrADMDialogRef dialog);
    /* The item of that id, or null. */
    BrADMItemRef (*getItem)(BrADMDialogRef dialog, int32_t itemId);
    /* (0, 0, width, height) of the dialog's content. */
    void (*getLocalRect)(BrADMDialogRef dialog, BrRect* rect);
    /* The dialog's content in screen coordinates. */
    void (*getBoundsRect)(BrADMDialogRef dialog, BrRect* rect);
    void (*setSize)(BrADMDialogRef dialog, int32_t width, int32_t height);
    /* Marks the rectangle (dialog coordinates) for redrawing. */
    void (*invalidateRect)(BrADMDialogRef dialog, const BrRect* rect);
    /* Redraws what is marked now. */
    void (*update)(BrADMDialogRef dialog);
    void (*setTrackProc)(BrADMDialogRef dialog, BrADMDialogTrackProc proc);
    void (*setMask)(BrADMDialogRef dialog, int32_t mask);
} BrADMDialogSuite;

#endif
