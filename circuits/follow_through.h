#pragma once
// Follow-through: which result a student works out from which earlier one, and how. A value that
// is wrong only because it was computed right from the student's own earlier value is recognised
// from these formulas. Each circuit's formulas stand in one table here, each dependent result as a
// function of the one value it follows from.
//
// Every table lists its results in the order a student works them out; a formula only ever
// follows from a result before its own, so no two wrong values can vouch for each other.

#include <optional>
#include <span>
#include <string_view>

#include "circuits/circuit_problem.h"

namespace circuits {

struct FollowFormula {
    std::string_view quantity;  // the dependent result: "IT1"
    std::string_view source;    // the earlier result it follows from: "R"
    // The dependent value in the record's unit, from the given values of `values` and the source
    // in the record's unit; checked arithmetic.
    double (*value)(const TCircuitValues& values, double source);
};

// The order in which a student works out the results of the circuit.
std::span<const std::string_view> WorkingOrder(int circuit);

// The formulas of the circuit, in working order of their quantity. Empty for a circuit number
// without results.
std::span<const FollowFormula> FollowFormulas(int circuit);

// The formula's value, or nothing where its arithmetic faults (values of extreme magnitude).
std::optional<double> FollowedValue(const FollowFormula& formula, const TCircuitValues& values,
                                    double source);

// The exact results of circuit 2 under the complete model (the Thevenin solution), which a student
// may type instead of the program's two-pass values; nothing for any other problem or where its
// arithmetic faults.
std::optional<TCircuitValues> ExactResults(int circuit, int model, std::string_view diode,
                                           const TCircuitValues& values);

}  // namespace circuits
