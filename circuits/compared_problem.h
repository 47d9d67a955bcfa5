#pragma once
// What the model comparison reads of a solved problem (the last successful calculation or
// answered exercise): the complete model's value and the results under each of the three models
// for the same given values.

#include <array>
#include <string>

#include "circuits/circuit_problem.h"
#include "circuits/solved_problem.h"

namespace circuits {

inline constexpr std::array<int, 3> kModels = {kModelIdeal, kModelPractical, kModelComplete};

// "Ideal", "Practical", "Complete": the model's name as a caption begins.
std::string ModelCaption(int model);

// Circuits 1 to 3 compare the models; circuit 4 shows its regulation. Circuit 5 has nothing of
// either: its diode blocks at a fixed breakdown voltage whatever the model.
bool HasModelComparison(int circuit);

// The complete model's own value: RDyn in ohms for circuits 1 and 2, IRev in µA for circuit 3.
// The one on screen when the complete model is in force; otherwise the value an exercise draws
// at the middle of its range (TypicalDynamicResistance, TypicalReverseCurrent).
struct CompleteValue {
    double value = 0;
    bool typical = false;
};
CompleteValue CompleteModelValue(const SolvedProblem& problem);
// "RDyn = 8.2 Ω" or "IRev = 1.5 µA".
std::string CompleteValueText(const SolvedProblem& problem);

// The given values with the complete model's value, solved under the model.
TCircuitValues SolveUnder(const SolvedProblem& problem, int model);

}  // namespace circuits
