#pragma once
// What the model comparison reads of a solved problem (the last successful calculation or
// answered exercise) and of its circuit's definition: whether there is a comparison, the complete
// model's value and the results under each of the three models for the same given values.

#include <array>
#include <string>

#include "circuits/circuit_definition.h"
#include "circuits/circuit_problem.h"
#include "circuits/solved_problem.h"

namespace circuits {

inline constexpr std::array<int, 3> kModels = {kModelIdeal, kModelPractical, kModelComplete};

// "Ideal", "Practical", "Complete": the model's name as a caption begins.
std::string ModelCaption(int model);

// Whether the definition declares a comparison (the diode circuits compare the models, the zener
// circuit shows its regulation); a circuit number without a definition has none.
bool HasModelComparison(const CircuitDefinition& circuit);
bool HasModelComparison(int circuit);
// Whether the comparison sets the three diode models side by side.
bool ComparesDiodeModels(const CircuitDefinition& circuit);

// The definition of the problem's circuit; std::logic_error for a number without one.
const CircuitDefinition& ComparedCircuit(const SolvedProblem& problem);

// The given value only the complete model has (RDyn, IRev), or nullptr.
const Quantity* CompleteModelQuantity(const CircuitDefinition& circuit);
// The results of a diode comparison that the diode gives: its voltage VD and its current ID.
const Quantity& DiodeVoltageResult(const CircuitDefinition& circuit);
const Quantity& DiodeCurrentResult(const CircuitDefinition& circuit);

// The complete model's own value (RDyn in ohms, IRev in µA: the given value the definition
// gives only under the complete model). The one on screen when the complete model is in force;
// otherwise the definition's typical value, what an exercise draws at the middle of its range.
// 0 for a circuit without one.
struct CompleteValue {
    double value = 0;
    bool typical = false;
};
CompleteValue CompleteModelValue(const CircuitDefinition& circuit, const SolvedProblem& problem);
CompleteValue CompleteModelValue(const SolvedProblem& problem);
// "RDyn = 8.2 Ω" or "IRev = 1.5 µA".
std::string CompleteValueText(const CircuitDefinition& circuit, const SolvedProblem& problem);

// The given values with the complete model's value, solved under the model.
TCircuitValues SolveUnder(const CircuitDefinition& circuit, const SolvedProblem& problem,
                          int model);
// The same solved exactly under the complete model, where the definition has an exact solution
// beside its steps (HasExactCompleteModel).
bool HasExactCompleteModel(const CircuitDefinition& circuit);
TCircuitValues SolveExactly(const CircuitDefinition& circuit, const SolvedProblem& problem);

// The value of the voltage or the resistance the diode sees (a step of `diodeSees`).
double SourceValue(const Step& source, const SolvedProblem& problem);

}  // namespace circuits
