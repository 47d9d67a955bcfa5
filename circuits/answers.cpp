#include "circuits/answers.h"

#include <cmath>
#include <span>
#include <vector>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"

namespace circuits {

namespace {

// The sheet lists its boxes in the order they are read; the comparisons then run in their own
// order, given as positions in that list.
bool CheckSheet(std::span<const SheetEntry> sheet, std::span<const std::size_t> comparisons,
                const TCircuitValues& values, const WindowAccess& window) {
    // Every box is read before the first comparison, so a text that is not a number is reported
    // even when an earlier answer is already wrong.
    std::vector<double> answers;
    for (const SheetEntry& entry : sheet) {
        answers.push_back(InRecordUnit(entry, TextToValue(window.Text(entry.box))));
    }
    for (std::size_t i : comparisons) {
        if (!IsWithinTolerance(values.*sheet[i].field, answers[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsWithinTolerance(double result, double answer) {
    return Less(std::fabs(Sub(result, answer)), kAnswerTolerance);
}

bool CheckAnswers(int circuit, const TCircuitValues& values, const WindowAccess& window) {
    // Any other circuit number has no sheet, and no answer is right.
    const auto sheet = ResultSheet(circuit);
    return !sheet.empty() && CheckSheet(sheet, ComparisonOrder(circuit), values, window);
}

}  // namespace circuits
