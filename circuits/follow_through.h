#pragma once
// Follow-through: which result a student works out from which earlier one, and how. A value that
// is wrong only because it was computed right from the student's own earlier value is recognised
// from the circuit's formulas: each definition says in which order a student works its results out
// and which earlier result each may follow from, and the formula is found from the definition's
// own steps, solved for the earlier result where the steps compute it the other way round.
//
// A formula only ever follows from a result before its own in the working order, so no two wrong
// values can vouch for each other.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/terms.h"

namespace circuits {

struct CircuitDefinition;

// One result a student may work out from one earlier result (plain data of a definition).
struct FollowSource {
    std::string_view quantity;  // the dependent result: "IT1"
    std::string_view source;    // the earlier result it follows from: "R"
};

struct FollowFormula {
    std::string_view quantity;
    std::string_view source;
    RecordField field = nullptr;        // where the record keeps the dependent result
    RecordField sourceField = nullptr;  // and the source
    // The dependent value from the source and the given values, in the record's units; it holds
    // under every model, so the forward voltage never enters it.
    Term term;
};

// The formulas of the definition's follow sources, found from its steps: the simple model's,
// else the complete model's. A source that no steps give a formula for, or that does not come
// before its quantity in the working order, is a fault of the definition (std::logic_error).
std::vector<FollowFormula> FindFollowFormulas(const CircuitDefinition& circuit);

// The order in which a student works out the results of the circuit.
std::span<const std::string_view> WorkingOrder(int circuit);

// The formulas of the circuit, in working order of their quantity. Empty for a circuit number
// without results.
std::span<const FollowFormula> FollowFormulas(int circuit);

// The formula's value, or nothing where its arithmetic faults (values of extreme magnitude).
std::optional<double> FollowedValue(const FollowFormula& formula, const TCircuitValues& values,
                                    double source);

// The exact results under the complete model where the program's own are an approximation (the
// Thevenin solution of circuit 2), which a student may type instead of the program's two-pass
// values; nothing for any other problem or where its arithmetic faults.
std::optional<TCircuitValues> ExactResults(const CircuitDefinition& circuit, int model,
                                           std::string_view diode, const TCircuitValues& values);

}  // namespace circuits
