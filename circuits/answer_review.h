#pragma once
// What the solution window shows of an answered exercise, box by box: the text typed, the result
// as "Calculation" shows it, the mark and the slips that explain a wrong answer.

#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/result_sheet.h"
#include "circuits/slips.h"
#include "circuits/window_access.h"

namespace circuits {

struct AnswerReview {
    SheetEntry entry;                  // the quantity, its box and unit
    std::string typed;                 // the box's text as the user left it (may be empty)
    std::string correct;               // the result as "Calculation" shows it: "9.300"
    bool right = false;                // the mark, by the answer check's rule
    std::vector<SlipDiagnosis> slips;  // the slips the wrong answer matches; mostly none
};

// One review for each box of ResultSheet(circuit), in that order, for the record after the
// solver has run. Reads every box once and raises what CheckAnswers raises on the same boxes
// (ConversionError, the arithmetic faults of its comparisons); beyond that only the overflow of
// writing a result too large for mA, which "Calculation" would raise as well.
std::vector<AnswerReview> ReviewAnswers(int circuit, int model, std::string_view diode,
                                        const TCircuitValues& values, const WindowAccess& window);

}  // namespace circuits
