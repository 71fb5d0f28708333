/*
 * Basic types of the host interface, shared by the plug-in and the host.
 * C-compatible; little-endian layouts as the host defines them.
 */
#ifndef BRINDEL_TYPES_H
#define BRINDEL_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define BR_EXTERN_C extern "C"
#else
#define BR_EXTERN_C
#endif

/* Symbols the module exports to the host. */
#define BR_EXPORT BR_EXTERN_C __attribute__((visibility("default")))

/* Host errors are 32-bit four-character codes; 0 is success. */
typedef int32_t BrErr;
#define BR_FOURCC(a, b, c, d)                                                                      \
    ((uint32_t)(uint8_t)(a) << 24 | (uint32_t)(uint8_t)(b) << 16 | (uint32_t)(uint8_t)(c) << 8 |   \
     (uint32_t)(uint8_t)(d))

#define BR_NO_ERR 0
#define BR_ERR_BAD_PARAMETER ((BrErr)BR_FOURCC('P', 'A', 'R', 'M'))
#define BR_ERR_NO_MEMORY ((BrErr)BR_FOURCC('!', 'M', 'E', 'M'))
#define BR_ERR_SUITE_NOT_FOUND ((BrErr)BR_FOURCC('S', '!', 'F', 'd'))
#define BR_ERR_UNIMPLEMENTED ((BrErr)BR_FOURCC('!', 'I', 'M', 'P'))
#define BR_ERR_NOT_FOUND ((BrErr)BR_FOURCC('P', '!', 'F', 'd'))
#define BR_ERR_CANT ((BrErr)BR_FOURCC('C', 'A', 'N', 'T'))

/* A pointer-sized opaque reference handed out by the host. */
typedef struct BrOpaque* BrPluginRef;

typedef struct BrPoint {
    int32_t h, v;
} BrPoint;

/* Rectangles are top, left, bottom, right; right and bottom exclusive. */
typedef struct BrRect {
    int32_t top, left, bottom, right;
} BrRect;

/* A 16-bit-per-channel RGB colour, as used for drawing. */
typedef struct BrRGBColor {
    uint16_t red, green, blue;
} BrRGBColor;

#endif
