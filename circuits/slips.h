#pragma once
// Which of a circuit's typical slips (its definition's `slips`, typical_slip.h) explains a wrong
// answer, the same for every circuit. A slip is named only when the typed number is the one the
// slip gives: a guess presented as a fact would teach worse than silence.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/formula_text.h"
#include "circuits/marks.h"
#include "circuits/result_sheet.h"
#include "circuits/typical_slip.h"

namespace circuits {

// The slips of every circuit of the program, each name once, as the first circuit that has it
// defines it. Each circuit's own are its definition's `slips`.
std::span<const Slip> Slips();

// The sentence as tokens, its symbols with their subscripts.
Tokens SlipSentence(const Slip& slip);

// The results a student with the slip gets for the problem, computed with the same checked
// arithmetic as the solver's; nothing where the slip does not happen under the model.
std::optional<TCircuitValues> SlippedResults(const Slip& slip, int model, std::string_view diode,
                                             const TCircuitValues& values);

// The value of one result under the slip as circuit `circuit` defines it (a slip of that name),
// in the record's unit; nothing where the circuit has no such slip, the slip does not apply to the
// problem or does not affect the result, or its arithmetic faults.
std::optional<double> SlippedValue(const Slip& slip, int circuit, int model, std::string_view diode,
                                   const TCircuitValues& values, const SheetEntry& entry);

struct SlipDiagnosis {
    SheetEntry entry;         // the wrong result
    const Slip* slip;         // the slip whose value was typed
    double slippedValue = 0;  // in the record's unit
    std::string slippedText;  // as the program would show it, in the box's unit
};

// For every answer that the rule in force marks wrong, the slip whose value the typed number is:
// within the marking tolerance of 0.001 of it in the box's unit, either of the slip's own value or
// of the value a student gets who carries on with the slip's earlier values rounded to the three
// decimals shown. Where several slips match, only the nearest is named, unless each of them gives
// exactly the number typed. A slip that leaves the value right by the rule is never named; nor is
// anything for a right answer, an empty box or an answer that matches no slip. `answers` and
// `marks` are the one reading of the boxes and its marks. Never faults.
std::vector<SlipDiagnosis> DiagnoseSlips(MarkingRule rule, const MarkedProblem& problem,
                                         std::span<const TypedAnswer> answers,
                                         std::span<const ValueMark> marks);

// The same by the designed rule, for numbers typed into every box (`typed` in ResultSheet order).
std::vector<SlipDiagnosis> DiagnoseSlips(int circuit, int model, std::string_view diode,
                                         const TCircuitValues& values,
                                         std::span<const double> typed);

}  // namespace circuits
