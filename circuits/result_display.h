#pragma once
// Writes the results of a calculation into the main window's result boxes.

#include <span>

#include "circuits/circuit_problem.h"
#include "circuits/result_sheet.h"
#include "circuits/window_access.h"

namespace circuits {

// Each result of the circuit's result sheet goes into its box in the sheet's order, as three
// decimals in the box's unit; the unit label of a box shown in mA ("laUID") says "mA" first. Each
// value is computed just before it is written, so a current that overflows on its way to mA ends
// the writing at its box and keeps the results already written.
void ShowResults(int circuit, const TCircuitValues& values, WindowAccess& window);
// The same for the entries of any result sheet, a circuit definition's `resultSheet`.
void ShowResults(std::span<const SheetEntry> sheet, const TCircuitValues& values,
                 WindowAccess& window);

}  // namespace circuits
