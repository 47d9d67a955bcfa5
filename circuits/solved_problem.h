#pragma once
// A problem the program has solved: the circuit, the model in force, the material and the record
// after the solver has run on it, with an exercise's answers when "Answer" solved it. The worked
// solution, the answer review and the model comparison all read this one record.

#include <optional>
#include <string>
#include <vector>

#include "circuits/answer_review.h"
#include "circuits/circuit_problem.h"

namespace circuits {

struct SolvedProblem {
    int circuit = 1;
    int model = kModelPractical;
    std::string diode;
    TCircuitValues values;
    // An exercise's answers box by box, as they were when "Answer" marked them; none after a
    // calculation.
    std::optional<std::vector<AnswerReview>> answers;
    // The name of the value ranges an exercise was drawn under; empty after a calculation.
    std::string valueSet{};
};

}  // namespace circuits
