/*
 * The host's colour-services callback: one call converts four components
 * between the host's colour spaces at the plug-in's 8-bit scales.
 *
 * Spaces: 0 RGB (sRGB), 1 HSB (hue in degrees 0..359, S and B 0..255),
 * 2 CMYK (stored inverted: 255 = no ink), 3 Lab (L 0..255 for L* 0..100,
 * a and b offset by 128). Components are signed 16-bit values.
 *
 * The block is 36 bytes; the host reads and writes only the fields below.
 * A request the host refuses (unknown space, wrong size or selector) leaves
 * the components as handed in and both gamut bytes 0.
 */
#ifndef BRINDEL_COLOUR_SERVICES_H
#define BRINDEL_COLOUR_SERVICES_H

#include "brindel/types.h"

enum {
    BR_SPACE_RGB = 0,
    BR_SPACE_HSB = 1,
    BR_SPACE_CMYK = 2,
    BR_SPACE_LAB = 3,
};

#define BR_COLOUR_SERVICES_CONVERT 1

typedef struct BrColourServicesInfo {
    int32_t size;           /*  0: always 36 */
    int16_t selector;       /*  4: 1 = convert */
    int16_t sourceSpace;    /*  6 */
    int16_t resultSpace;    /*  8 */
    uint8_t gamutValid;     /* 10: 1 when the host checked the gamut */
    uint8_t inGamut;        /* 11: 1 when the colour lies in the CMYK gamut */
    uint8_t reserved[8];    /* 12 */
    int16_t components[4];  /* 20: in, then out */
    uint8_t reserved2[8];   /* 28 */
} BrColourServicesInfo;

/* Converts in place; answers 0, or an error code for a refused request. */
typedef BrErr (*BrColourServicesProc)(BrColourServicesInfo* info);

#ifdef __cplusplus
static_assert(sizeof(BrColourServicesInfo) == 36, "colour-services block is 36 bytes");
static_assert(offsetof(BrColourServicesInfo, components) == 20, "components at 20");
#else
_Static_assert(sizeof(BrColourServicesInfo) == 36, "colour-services block is 36 bytes");
#endif

#endif
