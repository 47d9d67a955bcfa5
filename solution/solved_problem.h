#pragma once
// The problem whose solution the window can show: the one whose results are on screen after a
// "Calculation", or the exercise after its "Answer" together with what the user typed.

#include <optional>
#include <string>
#include <vector>

#include "circuits/answer_review.h"
#include "circuits/circuit_problem.h"

struct SolvedProblem {
    int circuit = 1;
    int model = circuits::kModelPractical;
    std::string diode;
    // After the solver has run on it.
    circuits::TCircuitValues values;
    // An exercise's answers box by box, as they were when "Answer" marked them; none after a
    // calculation.
    std::optional<std::vector<circuits::AnswerReview>> answers;
    // The name of the value ranges an exercise was drawn under; empty after a calculation.
    std::string valueSet{};
};
