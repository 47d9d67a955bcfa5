#pragma once
// The comparison table of the circuit on screen and the sentence below it. Circuits 1 to 3: the
// results VD, VR, ID, IR (in the units and the format of the main window) under the ideal,
// practical and complete models for the same given values, the model in force marked; circuit 2
// adds the exact Thevenin solution of the complete model. The sentence gives the ideal model's
// error relative to the practical one and the rule of thumb about VF / VS. Circuit 4: the
// regulation's values at VS1 and VS2 for the designed R.

#include <string>
#include <vector>

#include "circuits/compared_problem.h"

namespace circuits {

struct ComparisonTable {
    std::vector<std::string> columnHeaders;
    std::vector<std::string> rowHeaders;          // quantity and unit: "ID (mA)"
    std::vector<std::vector<std::string>> cells;  // [row][column], as the main window shows them
    int inForceColumn = -1;                       // the model in force; -1 for circuit 4
    std::string note;                             // the sentence below the table
};

// The rule of thumb: the ideal model is good enough when VF / VS stays below this.
inline constexpr double kIdealModelRatio = 0.1;

// Only for a circuit with HasModelComparison.
ComparisonTable CompareModelsInTable(const SolvedProblem& problem);

// The table without rows, and the note that says why: circuit 5, or no results on screen (any
// other circuit number).
ComparisonTable NothingToCompare(int circuit);

}  // namespace circuits
