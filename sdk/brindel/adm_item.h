/* ADM Item Suite: the items of a dialog. */
#ifndef BRINDEL_ADM_ITEM_H
#define BRINDEL_ADM_ITEM_H

#include "brindel/adm_types.h"

#define BR_ADM_ITEM_SUITE "ADM Item Suite"
#define BR_ADM_ITEM_SUITE_VERSION 8

typedef struct BrADMItemSuite {
    void (*setUserData)(BrADMItemRef item, void* data);
    void* (*getUserData)(BrADMItemRef item);

    /* Procedures; null restores the host's default behaviour. */
    void (*setTrackProc)(BrADMItemRef item, BrADMItemTrackProc proc);
    void (*setNotifyProc)(BrADMItemRef item, BrADMItemNotifyProc proc);
    void (*setDestroyProc)(BrADMItemRef item, BrADMItemDestroyProc proc);
    void (*setDrawProc)(BrADMItemRef item, BrADMItemDrawProc proc);
    /* The host's own handling, for procedures that extend it. */
    BrBool (*defaultTrack)(BrADMItemRef item, BrADMTrackerRef tracker);
    void (*defaultDraw)(BrADMItemRef item, BrADMDrawerRef drawer);
    void (*defaultNotify)(BrADMItemRef item, BrADMNotifierRef notifier);

    int32_t (*getId)(BrADMItemRef item);
    BrADMDialogRef (*getDialog)(BrADMItemRef item);
    /* The item's native window, for device contexts (display pixels). */
    BrWindowRef (*getWindow)(BrADMItemRef item);

    BrBool (*isVisible)(BrADMItemRef item);
    void (*show)(BrADMItemRef item, BrBool show);
    BrBool (*isEnabled)(BrADMItemRef item);
    void (*enable)(BrADMItemRef item, BrBool enable);

    /* Bounds in dialog coordinates; the local rect is (0, 0, w, h). */
    void (*getBoundsRect)(BrADMItemRef item, BrRect* rect);
    void (*setBoundsRect)(BrADMItemRef item, const BrRect* rect);
    void (*getLocalRect)(BrADMItemRef item, BrRect* rect);
    /* Marks the whole item for redrawing; update redraws it now. */
    void (*invalidate)(BrADMItemRef item);
    void (*update)(BrADMItemRef item);

    /* Text fields. */
    void (*setMaxTextLength)(BrADMItemRef item, int32_t length);
    void (*setUnits)(BrADMItemRef item, int32_t units);
    void (*setText)(BrADMItemRef item, const char* text);
    /* Copies the text, cut to maxLength - 1 and terminated. */
    void (*getText)(BrADMItemRef item, char* text, int32_t maxLength);

    /* Values: check boxes and radio buttons (boolean), number fields and
       scroll bars (integer, float), pop-up sliders (float 0..100). */
    void (*setBooleanValue)(BrADMItemRef item, BrBool value);
    BrBool (*getBooleanValue)(BrADMItemRef item);
    void (*setIntValue)(BrADMItemRef item, int32_t value);
    int32_t (*getIntValue)(BrADMItemRef item);
    void (*setFloatValue)(BrADMItemRef item, float value);
    float (*getFloatValue)(BrADMItemRef item);
    /* Ranges a field enforces on what is typed (values are clamped). */
    void (*setMinIntValue)(BrADMItemRef item, int32_t value);
    void (*setMaxIntValue)(BrADMItemRef item, int32_t value);
    void (*setMinFloatValue)(BrADMItemRef item, float value);
    void (*setMaxFloatValue)(BrADMItemRef item, float value);
    /* Scroll bar steps (arrows and page). */
    void (*setSmallIncrement)(BrADMItemRef item, int32_t increment);
    void (*setLargeIncrement)(BrADMItemRef item, int32_t increment);

    void (*setFloatToTextProc)(BrADMItemRef item, BrADMItemFloatToTextProc proc);
    void (*setTextToFloatProc)(BrADMItemRef item, BrADMItemTextToFloatProc proc);

    void (*setFont)(BrADMItemRef item, int32_t font);
    int32_t (*getFont)(BrADMItemRef item);

    /* On a pop-up slider button: when true the slider reports
       "ADM Intermediate Changed Notifier" while it is dragged. */
    void (*setPopupSliderLive)(BrADMItemRef item, BrBool live);

    /* The list of a pop-up list item; null for other kinds. */
    BrADMListRef (*getList)(BrADMItemRef item);
} BrADMItemSuite;

#endif
