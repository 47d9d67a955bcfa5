#pragma once
// The comparison table of the circuit on screen and the sentence below it, as the circuit's
// definition declares it. A diode circuit: its results (in the units and the format of the main
// window) under the ideal, practical and complete models for the same given values, the model in
// force marked, and the exact solution of the complete model where the definition has one beside
// its steps (circuit 2). The sentence gives the ideal model's error relative to the practical one
// and the rule of thumb about VF and the voltage the diode sees. The zener regulator (circuit 4):
// the regulation's values at VS1 and VS2 for the designed R.

#include <string>
#include <vector>

#include "circuits/compared_problem.h"

namespace circuits {

struct ComparisonTable {
    std::vector<std::string> columnHeaders;
    std::vector<std::string> rowHeaders;          // quantity and unit: "ID (mA)"
    std::vector<std::vector<std::string>> cells;  // [row][column], as the main window shows them
    int inForceColumn = -1;                       // the model in force; -1 for the zener circuit
    std::string note;                             // the sentence below the table
};

// The rule of thumb: the ideal model is good enough when VF / VS stays below this.
inline constexpr double kIdealModelRatio = 0.1;

// A circuit without a comparison gives NothingToCompare's table.
ComparisonTable CompareModelsInTable(const CircuitDefinition& circuit,
                                     const SolvedProblem& problem);
// The same for the problem's circuit by its number.
ComparisonTable CompareModelsInTable(const SolvedProblem& problem);

// The table without rows, and the note that says why: the reason the circuit's definition gives
// (circuit 5), else that there are no results on screen (also for a number of no circuit).
ComparisonTable NothingToCompare(const CircuitDefinition& circuit);
ComparisonTable NothingToCompare(int circuit);

}  // namespace circuits
