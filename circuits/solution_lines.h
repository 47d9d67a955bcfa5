#pragma once
// A worked solution as plain lines of text, for a page that takes no markup: the sentence on
// rounding and the assumption; each step as what it finds, its formula, the formula with the
// numbers put in, its value and, for a result, the value as its box shows it; then the notes, with
// their own steps and, for the exact solution, how far the program's values lie from it. The
// check of the assumption comes last.

#include <string>
#include <vector>

#include "circuits/solution.h"

namespace circuits {

// "Diode current: ID = (VS − VD) / R = (10 V − 0.7 V) / 1000 Ω = 9.3 mA (shown as 9.300 mA)"
std::vector<std::string> SolutionLines(const Solution& solution);

}  // namespace circuits
