/* The host interface compiles as C, with the 32-bit layout checks where
   they apply. */
#include "brindel/sdk.h"

int brindel_sdk_c_check(void) {
    return (int)sizeof(BrPickerParams) + (int)sizeof(BrColourServicesInfo);
}
