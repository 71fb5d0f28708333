/*
 * The host's planar pixel map and the display-pixels callback that draws it.
 *
 * All fields 32-bit on a 32-bit build (64 bytes); the pixel address is
 * pointer-sized elsewhere. Planes follow each other in the buffer, each
 * rowBytes x height bytes, rows from top to bottom: R, G, B for image mode 3,
 * L, a, b for mode 9 (L 0..255, a and b with 128 as zero).
 */
#ifndef BRINDEL_PIXEL_MAP_H
#define BRINDEL_PIXEL_MAP_H

#include "brindel/types.h"

enum {
    BR_IMAGE_MODE_RGB = 3,
    BR_IMAGE_MODE_LAB = 9,
};

typedef struct BrPixelMap {
    int32_t version;   /* 1 */
    BrRect bounds;     /* top, left, bottom, right */
    int32_t imageMode; /* 3 or 9 */
    int32_t rowBytes;  /* bytes from one row to the next */
    int32_t colBytes;  /* bytes from one column to the next (1) */
    int32_t planeBytes;/* bytes from one plane to the next */
    void* baseAddr;    /* first byte of the first plane */
    int32_t reserved[6];
} BrPixelMap;

/* A device context: the host's handle on an item's window for drawing. */
typedef struct BrOpaque* BrDeviceContext;

/*
 * Draws the source rectangle of the map into the device context with its
 * top-left at (dstRow, dstCol) of the item. Answers 0, or an error for an
 * unknown image mode or a map that is not valid.
 */
typedef BrErr (*BrDisplayPixelsProc)(const BrPixelMap* source, const BrRect* srcRect,
                                     int32_t dstRow, int32_t dstCol, BrDeviceContext context);

#if defined(__cplusplus) && UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(BrPixelMap) == 64, "pixel map is 64 bytes");
#endif

#endif
