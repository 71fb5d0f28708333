/*
 * The plug-in's entry point and the two parameter blocks the host passes.
 *
 * Field offsets are the host's 32-bit layout and are checked on 32-bit
 * builds; elsewhere pointer fields are pointer-sized. Only the named fields
 * are read or written by the plug-in; the reserved ones are the host's.
 */
#ifndef BRINDEL_PLUGIN_MAIN_H
#define BRINDEL_PLUGIN_MAIN_H

#include "brindel/basic_suite.h"
#include "brindel/colour_services.h"
#include "brindel/pixel_map.h"

enum {
    BR_SELECTOR_ABOUT = 0,
    BR_SELECTOR_PICK = 1,
};

/* Result codes written through PluginMain's result pointer. */
enum {
    BR_RESULT_OK = 0,
    BR_RESULT_BAD_PARAMETER = -50,
    BR_RESULT_OUT_OF_MEMORY = -108,
    BR_RESULT_STOPPED = -128,
    BR_RESULT_HOST_INSUFFICIENT = -30900,
    BR_RESULT_HOST_SUITE_ERROR = -30901,
};

#define BR_HOST_SIGNATURE BR_FOURCC('8', 'B', 'I', 'M')

typedef struct BrPickerParams {
    int32_t reserved0[3];
    uint32_t hostSignature;                /* 12: '8BIM' */
    int32_t reserved1[4];
    BrDisplayPixelsProc displayPixels;     /* 32 */
    int32_t reserved2;
    BrColourServicesProc colourServices;   /* 40 */
    int32_t reserved3[17];
    int16_t sourceSpace;                   /* 112: space of the incoming colour */
    int16_t resultSpace;                   /* 114: written with the returned colour */
    uint16_t colour[4];                    /* 116: in and out, 16-bit components */
    int32_t reserved4;
    const BrBasicSuite* basicSuite;        /* 128 */
    BrPluginRef pluginRef;                 /* 132: passed to dialogs, strings, links */
    int32_t reserved5[4];
} BrPickerParams;

typedef struct BrAboutParams {
    int32_t reserved0;
    const BrBasicSuite* basicSuite;        /* 4 */
    BrPluginRef pluginRef;                 /* 8 */
    int32_t reserved1[2];
} BrAboutParams;

/*
 * The entry point. data is the host's per-plug-in slot (holds the plug-in
 * object during a call); result receives the 16-bit result code.
 */
typedef void (*BrPluginMainProc)(int16_t selector, void* params, intptr_t* data, int16_t* result);

#define BR_PLUGIN_MAIN_NAME "PluginMain"

#if UINTPTR_MAX == 0xFFFFFFFFu
#ifdef __cplusplus
#define BR_STATIC_ASSERT static_assert
#else
#define BR_STATIC_ASSERT _Static_assert
#endif
BR_STATIC_ASSERT(offsetof(BrPickerParams, hostSignature) == 12, "signature at 12");
BR_STATIC_ASSERT(offsetof(BrPickerParams, displayPixels) == 32, "display pixels at 32");
BR_STATIC_ASSERT(offsetof(BrPickerParams, colourServices) == 40, "colour services at 40");
BR_STATIC_ASSERT(offsetof(BrPickerParams, sourceSpace) == 112, "source space at 112");
BR_STATIC_ASSERT(offsetof(BrPickerParams, resultSpace) == 114, "result space at 114");
BR_STATIC_ASSERT(offsetof(BrPickerParams, colour) == 116, "colour at 116");
BR_STATIC_ASSERT(offsetof(BrPickerParams, basicSuite) == 128, "basic suite at 128");
BR_STATIC_ASSERT(offsetof(BrPickerParams, pluginRef) == 132, "plug-in reference at 132");
BR_STATIC_ASSERT(offsetof(BrAboutParams, basicSuite) == 4, "basic suite at 4");
BR_STATIC_ASSERT(offsetof(BrAboutParams, pluginRef) == 8, "plug-in reference at 8");
#endif

#endif
