#include "circuits/value_ranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "circuits/circuit_problem.h"
#include "circuits/exercise.h"
#include "circuits/number_text.h"
#include "circuits/random_draw.h"

namespace circuits {

namespace {

// Two-digit values of the E series: a value of the series is one of them times a power of 10.
constexpr std::array<double, 6> kE6 = {10, 15, 22, 33, 47, 68};
constexpr std::array<double, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<double, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                         33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// A quantity's values, written as the table of a circuit: its symbol, and either the values or a
// stepped range.
struct RangeRow {
    int circuit;
    std::string_view quantity;
    std::string_view material;
    std::initializer_list<double> table;
    double from = 0, to = 0, step = 0;
};

std::vector<double> RowValues(const RangeRow& row) {
    if (row.table.size() != 0) {
        return std::vector<double>(row.table);
    }
    std::string reason;
    std::vector<double> values = SteppedValues(row.from, row.to, row.step, reason);
    if (!reason.empty()) {
        throw std::logic_error("built-in range " + std::string(row.quantity) + ": " + reason);
    }
    return values;
}

std::vector<QuantityRange> Ranges(std::initializer_list<RangeRow> rows) {
    std::vector<QuantityRange> ranges;
    for (const RangeRow& row : rows) {
        ranges.push_back(
            {row.circuit, std::string(row.quantity), std::string(row.material), RowValues(row)});
    }
    return ranges;
}

// The exercise resistances 430 to 1500 ohm, and a hundredth of them as the dynamic resistance.
constexpr std::initializer_list<double> kResistances = {430, 470, 510,  560,  620,  680,  750,
                                                        820, 910, 1000, 1100, 1200, 1300, 1500};
constexpr std::initializer_list<double> kDynamicResistances = {4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5,
                                                               8.2, 9.1, 10,  11,  12,  13,  15};

RangeSet MakeDesigned() {
    RangeSet set;
    set.name = "as designed";
    set.ranges = Ranges({
        {1, "VS", {}, {}, 5, 20, 1},
        {1, "R", {}, kResistances},
        {1, "RDyn", {}, kDynamicResistances},
        {2, "VS", {}, {}, 5, 20, 1},
        {2, "R1", {}, kResistances},
        {2, "R2", {}, kResistances},
        {2, "RDyn", {}, kDynamicResistances},
        {3, "VS", {}, {}, 5, 20, 1},
        {3, "R", {}, kResistances},
        {3, "IRev", {}, {}, 1, 2, 0.1},
        {4, "VS1", {}, {}, 20, 40, 1},
        {4, "VS2", {}, {}, 40, 75, 1},
        {4, "VL", {}, {}, 10, 20, 1},
        {4, "IL", {}, {}, 1, 3, 0.1},
        {4, "IZ1", {}, {}, 0.5, 1.5, 0.1},
        {5, "PIV", kSilicon, {50, 100, 200, 400, 600}},
        {5, "PIV", kGermanium, {50, 60, 80, 100, 120}},
        {5, "VS", {}, {}, 100, 1000, 100},
        {5, "IMax", {}, {}, 0.5, 10, 0.5},
    });
    // One time in two both resistances of circuit 2 are tenths.
    set.parallelDivisors = {1, 10};
    return set;
}

// Small-signal and rectifier parts as a lab stocks them; help1.txt gives the reasons.
RangeSet MakeRealistic() {
    RangeSet set = MakeDesigned();
    set.name = "realistic parts";
    const std::vector<double> e12 = SeriesValues(kE12, 220, 10000);
    const std::vector<double> zenerVoltages = SeriesValues(kE24, 3.3, 12);
    for (QuantityRange& range : set.ranges) {
        const std::string_view q = range.quantity;
        std::string reason;
        if (range.circuit <= 3 && q == "VS") {
            range.values = SteppedValues(1, 24, 1, reason);
        } else if (range.circuit <= 3 && (q == "R" || q == "R1" || q == "R2")) {
            range.values = e12;
        } else if (q == "VS1") {
            range.values = SteppedValues(5, 24, 1, reason);
        } else if (q == "VS2") {
            range.values = SteppedValues(6, 30, 1, reason);
        } else if (q == "VL") {
            range.values = zenerVoltages;
        } else if (q == "IL") {
            range.values = SteppedValues(0.005, 0.05, 0.005, reason);
        } else if (q == "IZ1") {
            range.values = SteppedValues(0.005, 0.02, 0.001, reason);
        } else if (q == "PIV" && range.material == kSilicon) {
            range.values = {50, 100, 200, 400, 600, 800};
        } else if (q == "PIV") {
            range.values = {30, 45, 75, 115};
        } else if (q == "IMax") {
            range.values = SteppedValues(0.001, 0.1, 0.001, reason);
        }
    }
    set.parallelDivisors.clear();
    set.redrawDiodeOff = true;
    set.maxZenerPower = 1;
    set.zenerResistors = SeriesValues(kE12, 1, 10e6);
    return set;
}

}  // namespace

std::string RangeName(const QuantityRange& range) {
    std::string where = "circuit " + ValueToText(range.circuit) + ", " + range.quantity;
    if (!range.material.empty()) {
        where += " (" + range.material + ")";
    }
    return where;
}

namespace {

// The designed rules between values, checked over the whole ranges: each redraw loop of the draw
// has an admissible value whatever was drawn before it.
RangeSetFault CheckDesignedRules(const RangeSet& set) {
    const auto max = [](std::span<const double> v) {
        return *std::max_element(v.begin(), v.end());
    };
    const auto min = [](std::span<const double> v) {
        return *std::min_element(v.begin(), v.end());
    };

    const auto r1 = set.Values(2, "R1");
    const auto r2 = set.Values(2, "R2");
    if (max(r2) < max(r1)) {
        return {2, "circuit 2: no R2 is at least R1 = " + ValueToText(max(r1)) +
                       ", and R2 must not be less than R1"};
    }
    // The smallest R2 that can follow some R1, after the largest divisor.
    double smallestR2 = max(r2);
    for (double value : r2) {
        if (value >= min(r1)) {
            smallestR2 = std::min(smallestR2, value);
        }
    }
    const double divisor = set.parallelDivisors.empty() ? 1 : max(set.parallelDivisors);
    if (min(set.Values(2, "RDyn")) > smallestR2 / divisor / 5) {
        return {2, "circuit 2: no RDyn is at most R2 / 5 with R2 = " +
                       ValueToText(smallestR2 / divisor) +
                       ", and RDyn must not exceed a fifth of R2"};
    }

    const auto vs2 = set.Values(4, "VS2");
    const auto vl = set.Values(4, "VL");
    const bool ordered = std::any_of(set.Values(4, "VS1").begin(), set.Values(4, "VS1").end(),
                                     [&](double vs1) { return max(vs2) > vs1 && min(vl) < vs1; });
    if (!ordered) {
        return {4, "circuit 4: no values meet VS2 > VS1 > VL"};
    }

    const double smallestCurrent = min(set.Values(5, "IMax"));
    for (std::string_view material : {kSilicon, kGermanium}) {
        for (double piv : set.Values(5, "PIV", material)) {
            const auto sources = set.Values(5, "VS");
            if (std::none_of(sources.begin(), sources.end(), [&](double vs) {
                    return IsFairBreakdownProblem(vs, piv, smallestCurrent);
                })) {
                return {5,
                        "circuit 5: no VS and IMax suit PIV = " + ValueToText(piv) + " V (" +
                            std::string(material) +
                            "); VS must exceed PIV, differ from 2 × PIV, be at most 10 × PIV, and "
                            "(VS − PIV) / IMax must be at least 50 Ω"};
            }
        }
    }
    return {};
}

}  // namespace

std::span<const double> RangeSet::Values(int circuit, std::string_view quantity,
                                         std::string_view material) const {
    for (const QuantityRange& range : ranges) {
        if (range.circuit == circuit && range.quantity == quantity && range.material == material) {
            return range.values;
        }
    }
    throw std::logic_error("no range for " + std::string(quantity));
}

QuantityRange* RangeSet::Find(int circuit, std::string_view quantity, std::string_view material) {
    for (QuantityRange& range : ranges) {
        if (range.circuit == circuit && range.quantity == quantity && range.material == material) {
            return &range;
        }
    }
    return nullptr;
}

bool RangeSet::IsDesigned() const {
    return name == DesignedRanges().name;
}

const RangeSet& DesignedRanges() {
    static const RangeSet set = MakeDesigned();
    return set;
}

const RangeSet& RealisticRanges() {
    static const RangeSet set = MakeRealistic();
    return set;
}

std::span<const double> SeriesMantissas(std::string_view series) {
    if (series == "E6") {
        return kE6;
    }
    if (series == "E12") {
        return kE12;
    }
    if (series == "E24") {
        return kE24;
    }
    return {};
}

std::vector<double> SteppedValues(double from, double to, double step, std::string& reason) {
    constexpr double kLimit = 1e12;
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step) ||
        std::fabs(from) > kLimit || std::fabs(to) > kLimit) {
        reason = "from and to must be numbers between -1E12 and 1E12";
        return {};
    }
    if (step <= 0) {
        reason = "the step must be greater than 0";
        return {};
    }
    if (from > to) {
        reason = "from must not be greater than to";
        return {};
    }
    // Counted in the smallest decimal unit of from and step, so 1.1 is the double of "1.1" and
    // not 1 + 0.1.
    double scale = 1;
    for (int decimals = 0; decimals < 9; ++decimals, scale *= 10) {
        const auto whole = [scale](double x) {
            return std::fabs(x * scale - std::round(x * scale)) <= 1e-6;
        };
        if (whole(from) && whole(step)) {
            break;
        }
    }
    const double fromUnits = std::round(from * scale);
    const double stepUnits = std::max(1.0, std::round(step * scale));
    const double count = std::floor((to * scale - fromUnits) / stepUnits + 1e-6) + 1;
    if (count > static_cast<double>(kMaxRangeValues)) {
        reason = "the range has more than 1000 values";
        return {};
    }
    std::vector<double> values;
    for (double k = 0; k < count; ++k) {
        values.push_back((fromUnits + k * stepUnits) / scale);
    }
    return values;
}

std::vector<double> SeriesValues(std::span<const double> mantissas, double from, double to) {
    std::vector<double> values;
    for (int power = -4; power <= 10; ++power) {
        for (double mantissa : mantissas) {
            // Two digits: the mantissa stands for tenths of the decade's first value.
            const int exponent = power - 1;
            const double value = exponent >= 0 ? mantissa * std::pow(10.0, exponent)
                                               : mantissa / std::pow(10.0, -exponent);
            if (value >= from * (1 - 1e-9) && value <= to * (1 + 1e-9)) {
                values.push_back(value);
            }
        }
    }
    return values;
}

std::string CheckRangeValues(const QuantityRange& range) {
    if (range.values.empty()) {
        return RangeName(range) + ": the range holds no value";
    }
    for (double value : range.values) {
        if (!(value > 0) || value > kMaxGivenValue) {
            return RangeName(range) + ": " + ValueToText(value) +
                   " is not accepted; every given value must be greater than 0 and at most 1E9";
        }
    }
    return {};
}

RangeSetFault CheckRangeSet(const RangeSet& set) {
    for (const QuantityRange& range : set.ranges) {
        if (std::string reason = CheckRangeValues(range); !reason.empty()) {
            return {range.circuit, reason};
        }
    }
    if (RangeSetFault fault = CheckDesignedRules(set); !fault.reason.empty()) {
        return fault;
    }
    // The set's own rules hold for a part of the draws only; each circuit and model must find
    // exercises that meet them.
    for (int circuit = 1; circuit <= kCircuitCount; ++circuit) {
        ExerciseCircuits only{};
        only[static_cast<std::size_t>(circuit)] = true;
        for (int model = kModelIdeal; model <= kModelComplete; ++model) {
            RandomDraw draw(circuit * 10 + model);
            try {
                for (int i = 0; i < 20; ++i) {
                    DrawExercise(only, model, set, std::ref(draw));
                }
            } catch (const ExerciseNotFound& failure) {
                return {circuit, failure.what()};
            }
        }
    }
    return {};
}

}  // namespace circuits
