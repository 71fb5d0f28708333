#include "DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace {

// What the fast path must agree with: to_chars's correctly rounded fixed
// text, trailing zeros and the sign of zero dropped, read back by from_chars.
brindel::Decimal Reference(double x, int decimals) {
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    std::string text(buffer, end);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    text = brindel::WithoutNegativeZero(text);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return {text, value};
}

TEST(DecimalText, EveryTextAndValueIsWhatToCharsAndFromCharsGive) {
    // The colour numbers' ranges, and ties and near-ties, where the product
    // x * 10^d rounds on its own.
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> wide(-400.0, 400.0);
    std::uniform_int_distribution<int> places(0, 12);
    for (int i = 0; i < 300000; ++i) {
        const int decimals = places(random);
        double x = wide(random);
        if (i % 3 == 1) x = std::round(x * 1000.0) / 1000.0 + 0.0005; // ties in binary
        if (i % 3 == 2) x = std::nextafter(std::round(x * 8.0) / 8.0, 0.0);
        const brindel::Decimal got = brindel::Rounded(x, decimals);
        const brindel::Decimal want = Reference(x, decimals);
        ASSERT_EQ(got.text, want.text) << x << " at " << decimals;
        ASSERT_EQ(got.value, want.value) << x << " at " << decimals;
    }
}

TEST(DecimalText, KnownCases) {
    const struct {
        double x;
        int decimals;
        const char* text;
    } cases[] = {
        {75.3149, 2, "75.31"},  {-0.004, 2, "0"},      {-0.04, 1, "0"},
        {100.0, 3, "100"},      {0.125, 2, "0.12"},    {0.375, 2, "0.38"},
        {-12.345678, 0, "-12"}, {0.0001, 4, "0.0001"}, {1e15, 2, "1000000000000000"},
        {359.99999, 3, "360"},
    };
    for (const auto& c : cases) EXPECT_EQ(brindel::Rounded(c.x, c.decimals).text, c.text) << c.x;
}

} // namespace
