/*
 * Returns a callback that captures nothing: each call feeds BuildSolution's result for one
 * exercise straight into SolutionLines.
 */
#include "worksheet/worked_solutions.h"

#include "circuits/solution.h"
#include "circuits/solution_lines.h"

namespace quorvane {

circuits::SolutionWriter WorkedSolutions() {
    return
        [](int circuit, int model, std::string_view diode, const circuits::TCircuitValues& values) {
            return circuits::SolutionLines(circuits::BuildSolution(circuit, model, diode, values));
        };
}

}  // namespace quorvane
