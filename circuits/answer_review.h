#pragma once
// What the solution window shows of an answered exercise, box by box: the text typed, the result
// as "Calculation" shows it, the mark by the rule in force, and the words that explain it: the
// slips that explain a wrong answer, the earlier value a value follows from, the exact solution
// where it was typed, and a right value that still lies far off.

#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/formula_text.h"
#include "circuits/marks.h"
#include "circuits/result_sheet.h"
#include "circuits/slips.h"
#include "circuits/window_access.h"

namespace circuits {

// A value marked right that lies further than this share from the true value is named.
inline constexpr double kFarOffShare = 0.02;

struct AnswerReview {
    SheetEntry entry;                  // the quantity, its box and unit
    std::string typed;                 // the box's text as the user left it (may be empty)
    std::string correct;               // the result as "Calculation" shows it: "9.300"
    bool right = false;                // the mark, by the rule in force
    std::vector<SlipDiagnosis> slips;  // the slips the wrong answer matches; mostly none
    MarkingRule rule = MarkingRule::Designed;
    // The earlier result this value was computed right from ("R") and that result as typed
    // ("6.67" in Ω); empty when it follows from none.
    std::string_view followsFrom;
    std::string followsFromText;
    std::string_view followsFromUnit;
    // The exact (Thevenin) value of circuit 2 under the complete model was typed.
    bool exact = false;
    // Right by the rule but further than 2 % from the true value: how far, "9.7" "%" (for a true
    // 0 the distance in the box's unit, "0.500" "mA"); empty otherwise.
    std::string offBy;
    std::string_view offByUnit;
};

// The sentences under one answer, as tokens ("follows from your {R} = 6.67 Ω: right for that
// {R}"); none for a value right and near its result.
std::vector<Tokens> ReviewNotes(const AnswerReview& review);

// The review of one reading of the boxes, marked by `rule` into `marks` (MarkAnswers). Raises only
// the overflow of writing a result too large for mA, which "Calculation" would raise as well.
std::vector<AnswerReview> ReviewAnswers(MarkingRule rule, const MarkedProblem& problem,
                                        std::span<const TypedAnswer> answers, const Marks& marks);

// One review for each box of ResultSheet(circuit), in that order, for the record after the
// solver has run, by the designed rule. Reads every box once and raises what CheckAnswers raises
// on the same boxes (ConversionError, the arithmetic faults of its comparisons); beyond that only
// the overflow of writing a result too large for mA, which "Calculation" would raise as well.
std::vector<AnswerReview> ReviewAnswers(int circuit, int model, std::string_view diode,
                                        const TCircuitValues& values, const WindowAccess& window);

}  // namespace circuits
