#include "munsell/MunsellValue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace munsell {

double LuminanceOfValue(double v) {
    return v * (1.1914 + v * (-0.22533 + v * (0.23352 + v * (-0.020484 + v * 0.00081939))));
}

double LuminanceSlope(double v) {
    return 1.1914 + v * (-0.45066 + v * (0.70056 + v * (-0.081936 + v * 0.00409695)));
}

namespace {

// Values at evenly spaced luminances, so Newton's method starts within a
// few thousandths and two steps reach double precision.
constexpr int kSteps = 256;

struct ValueTable {
    std::array<double, kSteps + 1> value{};
    ValueTable() {
        for (int i = 0; i <= kSteps; ++i) {
            const double y = 100.0 * i / kSteps;
            double lo = 0.0, hi = 10.0;
            for (int k = 0; k < 60; ++k) {
                const double mid = 0.5 * (lo + hi);
                (LuminanceOfValue(mid) < y ? lo : hi) = mid;
            }
            value[i] = 0.5 * (lo + hi);
        }
    }
};

const ValueTable& Table() {
    static const ValueTable table;
    return table;
}

} // namespace

double ValueOfLuminance(double y) {
    y = std::clamp(y, 0.0, 100.0);
    const ValueTable& t = Table();
    const double position = y * (kSteps / 100.0);
    const int i = std::min(static_cast<int>(position), kSteps - 1);
    const double f = position - i;
    double v = t.value[i] + f * (t.value[i + 1] - t.value[i]);
    for (int k = 0; k < 3; ++k) {
        const double step = (LuminanceOfValue(v) - y) / LuminanceSlope(v);
        v -= step;
        if (std::abs(step) < 1e-13) break;
    }
    return std::clamp(v, 0.0, 10.0);
}

} // namespace munsell
