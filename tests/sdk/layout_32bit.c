/* Compiled for a 32-bit target only: the offsets the host documents. */
#include "brindel/sdk.h"

BR_STATIC_ASSERT(sizeof(void*) == 4, "a 32-bit target");
BR_STATIC_ASSERT(sizeof(BrPixelMap) == 64, "pixel map is 64 bytes");
BR_STATIC_ASSERT(offsetof(BrPickerParams, pluginRef) == 132, "plug-in reference at 132");
