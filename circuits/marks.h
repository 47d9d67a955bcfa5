#pragma once
// A mark per answer box: right or wrong by the answer check's own rule, so that the check's
// verdict is right exactly when every mark is.

#include <span>
#include <string>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/result_sheet.h"
#include "circuits/window_access.h"

namespace circuits {

struct ValueMark {
    SheetEntry entry;  // the quantity, its box and unit
    double typed = 0;  // the number read from the box, in the box's unit
    bool right = false;
};

// The numbers typed into the circuit's answer boxes, in ResultSheet order and in the boxes' units,
// read as the answer check reads them: an empty box is 0, a text that is not a number raises
// ConversionError.
std::vector<double> ReadAnswers(int circuit, const WindowAccess& window);

// One mark for each box of ResultSheet(circuit), in that order. The comparisons run in the check's
// order and up to its first wrong answer raise what the check raises; the ones after it, which the
// check never makes, never fault (a difference too large to hold is wrong).
std::vector<ValueMark> MarkAnswers(int circuit, const TCircuitValues& values,
                                   std::span<const double> typed);

// Reads the boxes, then marks them.
std::vector<ValueMark> MarkAnswers(int circuit, const TCircuitValues& values,
                                   const WindowAccess& window);

// The marking rule in the record's units without any fault, for uses beside the check.
bool IsWithinToleranceQuietly(double result, double answer);

// The name of the mark's control beside the box: "imMarkVD", "imMarkITVS1".
std::string MarkControlName(const SheetEntry& entry);

// What a screen reader says of the mark: "VD right", "ID wrong".
std::string MarkAccessibleName(const ValueMark& mark);

}  // namespace circuits
