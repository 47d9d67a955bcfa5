#include "circuits/value_ranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "circuits/circuit_definition.h"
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

std::vector<double> DesignedValues(const DesignedRange& range, std::string_view quantity) {
    if (!range.table.empty()) {
        return range.table;
    }
    std::string reason;
    std::vector<double> values = SteppedValues(range.from, range.to, range.step, reason);
    if (!reason.empty()) {
        throw std::logic_error("built-in range " + std::string(quantity) + ": " + reason);
    }
    return values;
}

RangeSet MakeDesigned() {
    RangeSet set;
    set.name = "as designed";
    for (int circuit = 1; circuit <= kCircuitCount; ++circuit) {
        const CircuitDefinition& definition = *FindCircuit(circuit);
        std::vector<QuantityRange> ranges = DesignedRangesOf(definition, circuit);
        set.ranges.insert(set.ranges.end(), ranges.begin(), ranges.end());
        for (const DrawStep& step : definition.draw) {
            if (step.kind == DrawStep::Kind::Divisor) {
                set.parallelDivisors = step.designedDivisors;
            }
        }
    }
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
        if (DependsOnModel(range.circuit) && q == "VS") {
            range.values = SteppedValues(1, 24, 1, reason);
        } else if (q == "R" || q == "R1" || q == "R2") {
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

std::vector<QuantityRange> DesignedRangesOf(const CircuitDefinition& definition, int circuit) {
    std::vector<QuantityRange> ranges;
    for (const Quantity& quantity : definition.given) {
        for (const DesignedRange& range : quantity.designedRanges) {
            ranges.push_back({circuit, std::string(quantity.sheet.quantity),
                              std::string(range.material),
                              DesignedValues(range, quantity.sheet.quantity)});
        }
    }
    return ranges;
}

double Smallest(std::span<const double> values) {
    return *std::min_element(values.begin(), values.end());
}

double Largest(std::span<const double> values) {
    return *std::max_element(values.begin(), values.end());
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

namespace {

RangeSetFault CheckValues(const CircuitDefinition&, int circuit, const RangeSet& set) {
    for (const QuantityRange& range : set.ranges) {
        if (range.circuit != circuit) {
            continue;
        }
        if (std::string reason = CheckRangeValues(range); !reason.empty()) {
            return {range.circuit, reason};
        }
    }
    return {};
}

// The designed rules between values, checked over the whole ranges: each redraw loop of the draw
// has an admissible value whatever was drawn before it.
RangeSetFault CheckDrawRules(const CircuitDefinition& definition, int circuit,
                             const RangeSet& set) {
    for (const DrawStep& step : definition.draw) {
        if (!step.unmet) {
            continue;
        }
        if (std::string reason = step.unmet(CircuitRanges{set, circuit}); !reason.empty()) {
            return {circuit, "circuit " + ValueToText(circuit) + ": " + reason};
        }
    }
    return {};
}

// The set's own rules hold for a part of the draws only; each model must find exercises that
// meet them. A circuit whose draw and results the model leaves alone is tried under one.
RangeSetFault CheckDraws(const CircuitDefinition& definition, int circuit, const RangeSet& set) {
    const int lastModel = UsesDiodeModels(definition) ? kModelComplete : kModelIdeal;
    for (int model = kModelIdeal; model <= lastModel; ++model) {
        RandomDraw draw(static_cast<std::uint64_t>(circuit * 10 + model));
        try {
            for (int i = 0; i < 20; ++i) {
                DrawCircuitExercise(definition, circuit, model, set, std::ref(draw));
            }
        } catch (const ExerciseNotFound& failure) {
            return {circuit, failure.what()};
        }
    }
    return {};
}

using RangeCheck = RangeSetFault (*)(const CircuitDefinition&, int, const RangeSet&);
// Every value first, then every circuit's rules, then the draws, so that the plainest fault is
// the one named.
constexpr std::array<RangeCheck, 3> kRangeChecks = {CheckValues, CheckDrawRules, CheckDraws};

}  // namespace

RangeSetFault CheckRangeSet(const RangeSet& set) {
    for (const RangeCheck check : kRangeChecks) {
        for (int circuit = 1; circuit <= kCircuitCount; ++circuit) {
            if (RangeSetFault fault = check(*FindCircuit(circuit), circuit, set);
                !fault.reason.empty()) {
                return fault;
            }
        }
    }
    return {};
}

RangeSetFault CheckCircuitRanges(const CircuitDefinition& definition, int circuit,
                                 const RangeSet& set) {
    for (const RangeCheck check : kRangeChecks) {
        if (RangeSetFault fault = check(definition, circuit, set); !fault.reason.empty()) {
            return fault;
        }
    }
    return {};
}

}  // namespace circuits
