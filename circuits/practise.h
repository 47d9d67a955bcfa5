#pragma once
// A student's own exercise: givens typed in calculation mode (from a printed sheet, a textbook)
// become an exercise to answer, marked as a drawn one is.

#include <string_view>

#include "circuits/circuit_problem.h"
#include "circuits/window_access.h"

namespace circuits {

// Whether the given boxes of the circuit hold values that pass the validation and that the solver
// solves: worked on copies of the texts and of the record, so neither the window's focus nor its
// record moves. A text that is not a number, or an arithmetic fault, makes it false.
bool CanPractise(int circuit, int model, std::string_view diode, const TCircuitValues& values,
                 const WindowAccess& window);

}  // namespace circuits
