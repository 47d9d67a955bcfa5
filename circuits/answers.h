#pragma once
// Marks the answers typed into the result boxes of an exercise against the solver's results.

#include "circuits/circuit_problem.h"
#include "circuits/window_access.h"

namespace circuits {

// Every answer must lie strictly within 0.001 (V, A, ohm, W) of its result; the currents of
// circuits 1 to 3 are typed in mA. Reads all boxes before comparing, so a text that is not a
// number throws ConversionError even when an earlier answer is already wrong. The designed rule of
// the marks (marks.h), whose verdict this is.
bool CheckAnswers(int circuit, const TCircuitValues& values, const WindowAccess& window);

// The tolerance of one comparison, in the record's units.
inline constexpr double kAnswerTolerance = 0.001;

}  // namespace circuits
