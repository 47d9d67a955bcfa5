#include "circuits/marks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "circuits/answers.h"
#include "circuits/arithmetic.h"
#include "circuits/circuit_definition.h"
#include "circuits/follow_through.h"
#include "circuits/number_text.h"

namespace circuits {

namespace {

// Relative rule: 1 % of the true value, at least half a unit of the third decimal shown.
constexpr double kRelativeShare = 0.01;

// Half a unit of the third decimal, widened by a few units in the last place: the shown text is
// the correctly rounded true value, and the difference of the two doubles may round up past it.
double ShownSlack(double resultInBox) {
    return kHalfShownUnit +
           8 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(resultInBox));
}

bool IsRelativelyRight(double resultInBox, double typedInBox, bool checked) {
    const double allowed =
        std::max(kRelativeShare * std::fabs(resultInBox), ShownSlack(resultInBox));
    if (checked) {
        return LessEqual(std::fabs(Sub(typedInBox, resultInBox)), allowed);
    }
    return std::fabs(typedInBox - resultInBox) <= allowed;
}

std::optional<std::size_t> SheetIndex(std::span<const SheetEntry> sheet,
                                      std::string_view quantity) {
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        if (sheet[i].quantity == quantity) {
            return i;
        }
    }
    return std::nullopt;
}

// A wrong value follows from the student's own earlier typed value when a formula gives from that
// value one that is itself wrong by the rule, and the typed value is right for it by the rule; an
// empty box follows from nothing and gives nothing.
std::string_view FollowsFrom(MarkingRule rule, const MarkedProblem& problem,
                             std::span<const SheetEntry> sheet,
                             std::span<const TypedAnswer> answers, std::size_t i) {
    if (i >= sheet.size() || i >= answers.size() || answers[i].Empty()) {
        return {};
    }
    const CircuitDefinition* circuit = DefinitionOf(problem);
    if (circuit == nullptr) {
        return {};
    }
    for (const FollowFormula& formula : circuit->followFormulas) {
        if (formula.quantity != sheet[i].quantity) {
            continue;
        }
        const auto source = SheetIndex(sheet, formula.source);
        if (!source || *source >= answers.size() || answers[*source].Empty()) {
            continue;
        }
        const double sourceValue = answers[*source].number / sheet[*source].scale;
        const std::optional<double> followed = FollowedValue(formula, problem.values, sourceValue);
        const double trueValue = problem.values.*sheet[i].field;
        if (followed && !IsRightBy(rule, sheet[i], trueValue, *followed * sheet[i].scale) &&
            IsRightBy(rule, sheet[i], *followed, answers[i].number)) {
            return formula.source;
        }
    }
    return {};
}

}  // namespace

std::size_t RuleIndex(MarkingRule rule) {
    return rule == MarkingRule::Designed ? 0 : 1;
}

std::string_view MarkingRuleCaption(MarkingRule rule) {
    return rule == MarkingRule::Designed ? "Within 0.001 (V, A, Ω, W)" : "Within 1 % of each value";
}

std::string MarkingRuleStatement(MarkingRule rule) {
    if (rule == MarkingRule::Designed) {
        return "An answer is right when it differs from the true value by less than " +
               ValueToText(kAnswerTolerance) +
               " in V, A, Ω or W (by less than 1 mA for a current typed in mA).";
    }
    return "An answer is right when it is within " + ValueToText(kRelativeShare * 100) +
           " % of the true value, or within " + ValueToText(kHalfShownUnit) +
           " in the unit of its line, whichever is larger; a value worked out correctly from your "
           "own earlier answer counts as right.";
}

const CircuitDefinition* DefinitionOf(const MarkedProblem& problem) {
    return problem.definition != nullptr ? problem.definition : FindCircuit(problem.circuit);
}

std::vector<TypedAnswer> ReadAnswerBoxes(int circuit, const WindowAccess& window) {
    return ReadAnswerBoxes(ResultSheet(circuit), window);
}

std::vector<TypedAnswer> ReadAnswerBoxes(std::span<const SheetEntry> resultSheet,
                                         const WindowAccess& window) {
    std::vector<TypedAnswer> answers;
    for (const SheetEntry& entry : resultSheet) {
        TypedAnswer answer{window.Text(entry.box), 0};
        answers.push_back(std::move(answer));
    }
    // Converted only once every box has been read, in the order they were read.
    for (TypedAnswer& answer : answers) {
        answer.number = TextToValue(answer.text);
    }
    return answers;
}

bool IsWithinTolerance(double result, double answer) {
    return Less(std::fabs(Sub(result, answer)), kAnswerTolerance);
}

bool IsWithinToleranceQuietly(double result, double answer) {
    // Plain arithmetic on purpose: answers are finite or infinite, never not-a-number, so the
    // only faults the checked comparison could raise are an overflowing difference, which is
    // wrong here, and infinity minus infinity, whose not-a-number compares false, wrong as well.
    return std::fabs(result - answer) < kAnswerTolerance;
}

bool IsRightBy(MarkingRule rule, const SheetEntry& entry, double result, double typedInBox,
               bool checked) {
    if (rule == MarkingRule::Designed) {
        return checked ? IsWithinTolerance(result, InRecordUnit(entry, typedInBox))
                       : IsWithinToleranceQuietly(result, typedInBox / entry.scale);
    }
    // In the box's unit, where the shown decimals are.
    return checked ? IsRelativelyRight(InBoxUnit(entry, result), typedInBox, true)
                   : IsRelativelyRight(result * entry.scale, typedInBox, false);
}

Marks MarkAnswers(MarkingRule rule, const MarkedProblem& problem,
                  std::span<const TypedAnswer> answers) {
    const CircuitDefinition* circuit = DefinitionOf(problem);
    if (circuit == nullptr) {
        return {};
    }
    const std::span<const SheetEntry> sheet = circuit->resultSheet;
    Marks result;
    for (std::size_t i = 0; i < sheet.size() && i < answers.size(); ++i) {
        result.marks.push_back(ValueMark{sheet[i], answers[i].number, false, {}});
    }
    const bool relative = rule == MarkingRule::Relative;
    const std::optional<TCircuitValues> exact =
        relative ? ExactResults(*circuit, problem.model, problem.diode, problem.values)
                 : std::nullopt;
    bool allRightSoFar = !result.marks.empty();
    for (std::size_t i : circuit->comparisonOrder) {
        if (i >= result.marks.size()) {
            continue;
        }
        ValueMark& mark = result.marks[i];
        // Up to the first wrong answer these are the check's own comparisons, faults included.
        mark.right = IsRightBy(rule, mark.entry, problem.values.*mark.entry.field, mark.typed,
                               allRightSoFar);
        if (!mark.right && exact) {
            mark.right = IsRightBy(rule, mark.entry, (*exact).*mark.entry.field, mark.typed);
        }
        if (!mark.right && relative) {
            mark.followsFrom = FollowsFrom(rule, problem, sheet, answers, i);
            mark.right = !mark.followsFrom.empty();
        }
        allRightSoFar = allRightSoFar && mark.right;
    }
    result.right = allRightSoFar && result.marks.size() == sheet.size();
    return result;
}

std::vector<ValueMark> MarkAnswers(int circuit, const TCircuitValues& values,
                                   const WindowAccess& window) {
    const std::vector<TypedAnswer> answers = ReadAnswerBoxes(circuit, window);
    return MarkAnswers(MarkingRule::Designed, {circuit, kModelPractical, {}, values}, answers)
        .marks;
}

std::string_view FollowedSource(MarkingRule rule, const MarkedProblem& problem,
                                std::span<const TypedAnswer> answers, std::size_t index) {
    const CircuitDefinition* circuit = DefinitionOf(problem);
    return circuit != nullptr ? FollowsFrom(rule, problem, circuit->resultSheet, answers, index)
                              : std::string_view();
}

std::string MarkControlName(const SheetEntry& entry) {
    std::string_view box = entry.box;
    if (box.starts_with("ed")) {
        box.remove_prefix(2);
    }
    return "imMark" + std::string(box);
}

std::string MarkAccessibleName(const ValueMark& mark) {
    const std::string quantity(mark.entry.quantity);
    if (!mark.followsFrom.empty()) {
        return quantity + " follows from your " + std::string(mark.followsFrom);
    }
    return quantity + (mark.right ? " right" : " wrong");
}

}  // namespace circuits
