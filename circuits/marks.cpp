#include "circuits/marks.h"

#include <cmath>

#include "circuits/answers.h"
#include "circuits/number_text.h"

namespace circuits {

std::vector<double> ReadAnswers(int circuit, const WindowAccess& window) {
    std::vector<double> typed;
    for (const SheetEntry& entry : ResultSheet(circuit)) {
        typed.push_back(TextToValue(window.Text(entry.box)));
    }
    return typed;
}

bool IsWithinToleranceQuietly(double result, double answer) {
    // Plain arithmetic on purpose: answers are finite or infinite, never not-a-number, so the
    // only faults the checked comparison could raise are an overflowing difference, which is
    // wrong here, and infinity minus infinity, whose not-a-number compares false, wrong as well.
    return std::fabs(result - answer) < kAnswerTolerance;
}

std::vector<ValueMark> MarkAnswers(int circuit, const TCircuitValues& values,
                                   std::span<const double> typed) {
    const auto sheet = ResultSheet(circuit);
    std::vector<ValueMark> marks;
    for (std::size_t i = 0; i < sheet.size() && i < typed.size(); ++i) {
        marks.push_back(ValueMark{sheet[i], typed[i], false});
    }
    bool allRightSoFar = true;
    for (std::size_t i : ComparisonOrder(circuit)) {
        if (i >= marks.size()) {
            continue;
        }
        ValueMark& mark = marks[i];
        const double answer = InRecordUnit(mark.entry, mark.typed);
        // Up to the first wrong answer these are the check's own comparisons, faults included.
        const double result = values.*mark.entry.field;
        mark.right = allRightSoFar ? IsWithinTolerance(result, answer)
                                   : IsWithinToleranceQuietly(result, answer);
        allRightSoFar = allRightSoFar && mark.right;
    }
    return marks;
}

std::vector<ValueMark> MarkAnswers(int circuit, const TCircuitValues& values,
                                   const WindowAccess& window) {
    const std::vector<double> typed = ReadAnswers(circuit, window);
    return MarkAnswers(circuit, values, typed);
}

std::string MarkControlName(const SheetEntry& entry) {
    std::string_view box = entry.box;
    if (box.starts_with("ed")) {
        box.remove_prefix(2);
    }
    return "imMark" + std::string(box);
}

std::string MarkAccessibleName(const ValueMark& mark) {
    return std::string(mark.entry.quantity) + (mark.right ? " right" : " wrong");
}

}  // namespace circuits
