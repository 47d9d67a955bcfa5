#include "circuits/chart_axis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "circuits/arithmetic.h"

namespace circuits {

namespace {

// About eight intervals fit a chart of the comparison window's size with readable labels, and
// rounding the ends out to a step then adds little empty room.
constexpr double kIntervals = 8;
// Of the span of the values, on each side, so no point sits on the frame.
constexpr double kMargin = 0.15;

struct Step {
    double size;
    int decimals;
};

// The smallest round step that covers the span in about kIntervals intervals.
Step RoundStep(double span) {
    const double raw = span / kIntervals;
    const int exponent = static_cast<int>(std::floor(std::log10(raw)));
    const double power = std::pow(10.0, exponent);
    constexpr std::array<double, 4> kMantissas = {1, 2, 2.5, 5};
    for (double mantissa : kMantissas) {
        if (mantissa * power >= raw) {
            // 2.5 needs one decimal more than its power of ten.
            const int extra = mantissa == 2.5 ? 1 : 0;
            return {mantissa * power, std::max(0, extra - exponent)};
        }
    }
    return {10 * power, std::max(0, -exponent - 1)};
}

}  // namespace

ChartAxis FitAxis(std::string title, std::span<const double> values, bool includeZero) {
    // The checked operations let infinite operands through, and no range holds them.
    for (double value : values) {
        if (std::isnan(value)) {
            throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
        }
        if (std::isinf(value)) {
            throw ArithmeticError(ArithmeticError::Kind::Overflow);
        }
    }
    double lo = includeZero ? 0.0 : values.front();
    double hi = lo;
    for (double value : values) {
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    }
    double span = Sub(hi, lo);
    // Values that all coincide still get a range around them.
    if (span == 0) {
        span = hi != 0 ? std::fabs(hi) / 10 : 1;
    }
    const double margin = Mul(span, kMargin);
    lo = Sub(lo, margin);
    hi = Add(hi, margin);
    const Step step = RoundStep(Sub(hi, lo));
    ChartAxis axis;
    axis.title = std::move(title);
    axis.min = Mul(std::floor(lo / step.size), step.size);
    axis.max = Mul(std::ceil(hi / step.size), step.size);
    axis.step = step.size;
    axis.ticks = static_cast<int>(std::lround((axis.max - axis.min) / step.size)) + 1;
    axis.decimals = step.decimals;
    return axis;
}

}  // namespace circuits
