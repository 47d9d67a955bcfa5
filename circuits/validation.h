#pragma once
// Reads the given-value boxes of a calculation into the record and checks them, box by box in the
// order of the circuit's definition; boxes after the first failed check are never read.

#include <string>

#include "circuits/circuit_problem.h"
#include "circuits/window_access.h"

namespace circuits {

struct CircuitDefinition;

// Runs the circuit's checks in their order. Returns the message of the first failed check (without
// the final "!") after moving the focus to its box, or an empty text when every check passed. A
// text that is not a number throws ConversionError; a comparison with a not-a-number throws
// ArithmeticError.
std::string ValidateValues(const CircuitDefinition& circuit, int model, TCircuitValues& values,
                           WindowAccess& window);
// The same for circuit 1..5; nothing is read for any other number.
std::string ValidateValues(int circuit, int model, TCircuitValues& values, WindowAccess& window);

}  // namespace circuits
