// The ASTM D1535 value function and its numerical inverse.
#include "munsell/MunsellValue.h"

#include <gtest/gtest.h>

namespace {

using namespace munsell;

TEST(MunsellValue, PolynomialGivesThePublishedLuminances) {
    EXPECT_NEAR(LuminanceOfValue(10.0), 100.0, 0.01);
    EXPECT_NEAR(LuminanceOfValue(5.0), 19.27, 0.005); // the data's 19.77 x 0.975
    EXPECT_EQ(LuminanceOfValue(0.0), 0.0);
}

TEST(MunsellValue, InverseReturnsTheValueEverywhere) {
    for (int i = 0; i <= 10000; ++i) {
        const double v = i / 1000.0;
        EXPECT_NEAR(ValueOfLuminance(LuminanceOfValue(v)), v, 1e-9) << v;
    }
    EXPECT_EQ(ValueOfLuminance(-1.0), 0.0);
    EXPECT_EQ(ValueOfLuminance(100.5), 10.0);
}

} // namespace
