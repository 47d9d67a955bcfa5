#include "circuits/compared_problem.h"

#include "circuits/exercise.h"
#include "circuits/number_text.h"
#include "circuits/solver.h"

namespace circuits {

std::string ModelCaption(int model) {
    std::string name(aModelNames[static_cast<std::size_t>(model)]);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

bool HasModelComparison(int circuit) {
    return circuit >= 1 && circuit <= 4;
}

CompleteValue CompleteModelValue(const SolvedProblem& problem) {
    const bool reverse = problem.circuit == 3;
    if (problem.model == kModelComplete) {
        return {reverse ? problem.values.rIRev : problem.values.rRDyn, false};
    }
    return {reverse ? TypicalReverseCurrent() : TypicalDynamicResistance(), true};
}

std::string CompleteValueText(const SolvedProblem& problem) {
    const std::string value = ValueToText(CompleteModelValue(problem).value);
    return problem.circuit == 3 ? "IRev = " + value + " µA" : "RDyn = " + value + " Ω";
}

TCircuitValues SolveUnder(const SolvedProblem& problem, int model) {
    TCircuitValues values = problem.values;
    const CompleteValue complete = CompleteModelValue(problem);
    (problem.circuit == 3 ? values.rIRev : values.rRDyn) = complete.value;
    CalcCircuit(problem.circuit, model, problem.diode, values);
    return values;
}

}  // namespace circuits
