#pragma once
// A mark per answer box by the one marking rule in force, so that the verdict of an exercise is
// right exactly when every mark is. "Answer" reads every box once (ReadAnswerBoxes) and everything
// after it, the verdict, the marks and the review, works on that one reading.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/result_sheet.h"
#include "circuits/window_access.h"

namespace circuits {

struct CircuitDefinition;

// How a typed value is judged against the true one.
//   Designed: strictly within 0.001 of it in V, A, Ω and W, whatever the box's unit.
//   Relative: within 1 % of it, or within half a unit of the third decimal in the box's unit,
//   whichever is larger; a value computed right from the student's own earlier value, and in
//   circuit 2 under the complete model the exact solution's value, are right as well.
// Half a unit of the third decimal a box shows, in the box's unit: the least margin of the relative
// rule, and how far off a value marked right may be before the review names it.
inline constexpr double kHalfShownUnit = 0.0005;

enum class MarkingRule { Designed, Relative };

inline constexpr std::array<MarkingRule, 2> kMarkingRules = {MarkingRule::Designed,
                                                             MarkingRule::Relative};

// The index of a rule in kMarkingRules, for tables kept per rule.
std::size_t RuleIndex(MarkingRule rule);

// "Within 0.001 (V, A, Ω, W)", "Within 1 % of each value": the menu's captions and how the
// solution window names the rule.
std::string_view MarkingRuleCaption(MarkingRule rule);

// The rule in a sentence, as a worksheet's instructions state it to the class.
std::string MarkingRuleStatement(MarkingRule rule);

// One answer box as "Answer" read it: its text as the user left it and the number it reads as,
// in the box's unit (an empty box reads as 0).
struct TypedAnswer {
    std::string text;
    double number = 0;

    bool Empty() const { return text.empty(); }
};

// Every answer box of the circuit once, in ResultSheet order. A text that is not a number raises
// ConversionError, so nothing is judged before every box has been read.
std::vector<TypedAnswer> ReadAnswerBoxes(int circuit, const WindowAccess& window);
std::vector<TypedAnswer> ReadAnswerBoxes(std::span<const SheetEntry> resultSheet,
                                         const WindowAccess& window);

// The designed rule's own comparison in the record's units: strictly within 0.001. A difference
// too large to hold raises ArithmeticError, as the designed check does.
bool IsWithinTolerance(double result, double answer);

// The marking rule in the record's units without any fault, for uses beside the check.
bool IsWithinToleranceQuietly(double result, double answer);

// Whether a number typed into the entry's box is right for the record value `result` by the rule,
// the rule's comparison alone (no follow-through, no second solution). Checked arithmetic raises
// what the designed check raises; quiet arithmetic never faults (a difference too large to hold
// is wrong).
bool IsRightBy(MarkingRule rule, const SheetEntry& entry, double result, double typedInBox,
               bool checked = false);

struct ValueMark {
    SheetEntry entry;  // the quantity, its box and unit
    double typed = 0;  // the number read from the box, in the box's unit
    bool right = false;
    // Under the relative rule: right because it follows from the earlier typed value of this
    // quantity ("R"); empty otherwise.
    std::string_view followsFrom;
};

// Reads the boxes, then marks them by the designed rule: one mark for each box of
// ResultSheet(circuit), in that order.
std::vector<ValueMark> MarkAnswers(int circuit, const TCircuitValues& values,
                                   const WindowAccess& window);

// The problem an exercise asked, after the solver has run on it.
struct MarkedProblem {
    int circuit = 0;
    int model = kModelPractical;
    std::string_view diode;
    const TCircuitValues& values;
    // The circuit's definition where it is none of the program's numbered circuits; nullptr: that
    // of `circuit`.
    const CircuitDefinition* definition = nullptr;
};

// The definition of the problem's circuit, or nullptr for a number of no circuit.
const CircuitDefinition* DefinitionOf(const MarkedProblem& problem);

struct Marks {
    std::vector<ValueMark> marks;  // ResultSheet order
    bool right = false;            // every mark right, and the circuit has answers at all
};

// The marks of one reading by the rule, faults as the designed check's up to the first wrong
// answer in the check's order.
Marks MarkAnswers(MarkingRule rule, const MarkedProblem& problem,
                  std::span<const TypedAnswer> answers);

// The earlier result that the answer at `index` (ResultSheet order) was computed right from: a
// formula of the circuit gives from its typed value one that the rule finds wrong, and the answer
// is right for that one by the rule. Empty where none is, or where either box is empty. Never
// faults.
std::string_view FollowedSource(MarkingRule rule, const MarkedProblem& problem,
                                std::span<const TypedAnswer> answers, std::size_t index);

// The name of the mark's control beside the box: "imMarkVD", "imMarkITVS1".
std::string MarkControlName(const SheetEntry& entry);

// What a screen reader says of the mark: "VD right", "ID wrong", "IT1 follows from your R".
std::string MarkAccessibleName(const ValueMark& mark);

}  // namespace circuits
