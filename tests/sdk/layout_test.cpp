/*
 * Pins the byte layout of the host's colour-services and picker blocks as C++ sees them, and links
 * a C check so the same header is shown to build as C.
 */
#include "brindel/sdk.h"

#include <gtest/gtest.h>

extern "C" int brindel_sdk_c_check(void);

TEST(HostInterface, ColourServicesBlockIs36BytesWithComponentsAt20) {
    EXPECT_EQ(sizeof(BrColourServicesInfo), 36u);
    EXPECT_EQ(offsetof(BrColourServicesInfo, selector), 4u);
    EXPECT_EQ(offsetof(BrColourServicesInfo, sourceSpace), 6u);
    EXPECT_EQ(offsetof(BrColourServicesInfo, resultSpace), 8u);
    EXPECT_EQ(offsetof(BrColourServicesInfo, gamutValid), 10u);
    EXPECT_EQ(offsetof(BrColourServicesInfo, inGamut), 11u);
    EXPECT_EQ(offsetof(BrColourServicesInfo, components), 20u);
    // Any positive sum shows the C translation unit was compiled against the same header and
    // linked in.
    EXPECT_GT(brindel_sdk_c_check(), 0);
}

TEST(HostInterface, NonPointerFieldsOfThePickerBlockKeepTheirOffsetsBeforeThePointers) {
    EXPECT_EQ(offsetof(BrPickerParams, hostSignature), 12u);
    EXPECT_EQ(offsetof(BrPickerParams, displayPixels), 32u);
}
