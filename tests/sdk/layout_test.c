/* The host interface compiles as C, with the 32-bit layout checks where
   they apply. */
#include "brindel/sdk.h"
/* The shared codec compiles as C. */
#include "brindel/colour_codec.h"

int brindel_sdk_c_check(void) {
    return (int)sizeof(BrPickerParams) + (int)sizeof(BrColourServicesInfo);
}
