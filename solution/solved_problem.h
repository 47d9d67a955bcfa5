#pragma once
// The problem whose solution the window can show: the one whose results are on screen after a
// "Calculation", or the exercise after its "Answer" together with what the user typed.

#include <optional>
#include <string>
#include <vector>

#include "circuits/circuit_problem.h"

struct SolvedProblem {
    int circuit = 1;
    int model = circuits::kModelPractical;
    std::string diode;
    // After the solver has run on it.
    circuits::TCircuitValues values;
    // An exercise's answers as the check read them, in result-sheet order and the boxes' units;
    // none after a calculation.
    std::optional<std::vector<double>> typed;
};
