#pragma once
// A worked solution as plain lines of text, for a page that takes no markup: each step as what it
// finds, its formula, the formula with the numbers put in and the result as the program shows it;
// then the notes, with their own steps and, for the exact solution, how far the program's values
// lie from it.

#include <string>
#include <vector>

#include "circuits/solution.h"

namespace circuits {

// "Diode current: ID = (VS − VD) / R = (10 V − 0.7 V) / 1000 Ω = 9.300 mA"
std::vector<std::string> SolutionLines(const Solution& solution);

}  // namespace circuits
