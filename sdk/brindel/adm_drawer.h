/* ADM Drawer Suite: drawing inside an item, in item coordinates. */
#ifndef BRINDEL_ADM_DRAWER_H
#define BRINDEL_ADM_DRAWER_H

#include "brindel/adm_types.h"

#define BR_ADM_DRAWER_SUITE "ADM Drawer Suite"
#define BR_ADM_DRAWER_SUITE_VERSION 5

typedef struct BrADMDrawerSuite {
    void (*getBoundsRect)(BrADMDrawerRef drawer, BrRect* rect);
    /* Clears to the dialog background. */
    void (*clear)(BrADMDrawerRef drawer);
    void (*clearRect)(BrADMDrawerRef drawer, const BrRect* rect);

    /* The current colour: 16-bit RGB, or an interface colour (BR_ADM_COLOUR_). */
    void (*setRGBColor)(BrADMDrawerRef drawer, const BrRGBColor* colour);
    void (*setColor)(BrADMDrawerRef drawer, int32_t interfaceColour);

    /* Outlines are one pixel wide inside the rectangle. */
    void (*drawRect)(BrADMDrawerRef drawer, const BrRect* rect);
    void (*fillRect)(BrADMDrawerRef drawer, const BrRect* rect);
    void (*drawOval)(BrADMDrawerRef drawer, const BrRect* rect);
    void (*drawLine)(BrADMDrawerRef drawer, const BrPoint* from, const BrPoint* to);

    /* Small filled triangles centred in the rectangle, in the current colour. */
    void (*drawUpArrow)(BrADMDrawerRef drawer, const BrRect* rect);
    void (*drawDownArrow)(BrADMDrawerRef drawer, const BrRect* rect);
    void (*drawLeftArrow)(BrADMDrawerRef drawer, const BrRect* rect);
    void (*drawRightArrow)(BrADMDrawerRef drawer, const BrRect* rect);
    /* Disclosure arrows: open points down, closed points right. */
    void (*drawOpenArrow)(BrADMDrawerRef drawer, const BrRect* rect);
    void (*drawClosedArrow)(BrADMDrawerRef drawer, const BrRect* rect);

    /* Bevelled frames. */
    void (*drawRaisedRect)(BrADMDrawerRef drawer, const BrRect* rect);
    void (*drawSunkenRect)(BrADMDrawerRef drawer, const BrRect* rect);

    /* Text centred horizontally in the rectangle in the current colour. */
    void (*drawTextInRect)(BrADMDrawerRef drawer, const BrRect* rect, const char* text,
                           int32_t font);

    /* Clipping: save, remove a rectangle from the clip area, restore. */
    void (*saveClip)(BrADMDrawerRef drawer);
    void (*subtractClipRect)(BrADMDrawerRef drawer, const BrRect* rect);
    void (*restoreClip)(BrADMDrawerRef drawer);

    /* Text from the left edge of the rectangle, centred vertically, in the
       current colour; a text too long for the rectangle is cut at its end,
       with an ellipsis. */
    void (*drawTextLeftInRect)(BrADMDrawerRef drawer, const BrRect* rect, const char* text,
                               int32_t font);
} BrADMDrawerSuite;

#endif
