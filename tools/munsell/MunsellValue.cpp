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
// millionth and one step reaches double precision.
constexpr int kSteps = 1024;

// Newton's method from a start near the answer.
double Refined(double v, double y, int steps) {
    for (int k = 0; k < steps; ++k) {
        const double step = (LuminanceOfValue(v) - y) / LuminanceSlope(v);
        v -= step;
        // Convergence is quadratic: after a step this short the next is
        // below double precision.
        if (std::abs(step) < 1e-7) break;
    }
    return v;
}

struct ValueTable {
    std::array<double, kSteps + 1> value{};
    ValueTable() {
        // Each entry from the one before; the slope at 0 is 1.1914.
        double v = 0.0;
        for (int i = 1; i <= kSteps; ++i) value[i] = v = Refined(v, 100.0 * i / kSteps, 50);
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
    return std::clamp(Refined(t.value[i] + f * (t.value[i + 1] - t.value[i]), y, 3), 0.0, 10.0);
}

} // namespace munsell
