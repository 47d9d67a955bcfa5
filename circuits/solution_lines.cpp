/*
 * Flattens a worked solution into lines of text, in reading order: rounding and assumption, the
 * steps, then each note with its own steps, deviations and summary. Main steps and note steps go
 * through the same StepLine, so they read alike. Parts that are empty leave no blank line or
 * dangling sign.
 */
#include "circuits/solution_lines.h"

namespace circuits {

namespace {

// Changes only a first letter from a to z; a digit, a capital or a symbol such as Ω stays as it
// is.
std::string Capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

std::string WithUnit(const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
}

std::string StepLine(const SolutionStep& step) {
    std::string line = Capitalised(PlainText(step.what)) + ": " + PlainText(step.symbol) + " = ";
    // A value fixed by the model has no formula: its number is followed by the reason, without a
    // unit.
    if (!step.reason.empty()) {
        line += step.result + ": " + PlainText(step.reason);
    } else {
        line += PlainText(step.formula);
        const std::string substituted = PlainText(step.substituted);
        // Nothing is put in where the formula is a single symbol; without this test the line would
        // read "= =".
        if (!substituted.empty()) {
            line += " = " + substituted;
        }
        line += " = " + WithUnit(step.result, step.unit);
    }
    if (step.shown) {
        line += " (shown as " + WithUnit(step.shownResult, step.shownUnit) + ")";
    }
    return line;
}

std::string DeviationLine(const Deviation& deviation) {
    std::string line = PlainText(deviation.symbol) + ": " +
                       WithUnit(deviation.twoPass, deviation.unit) + " here, " +
                       WithUnit(deviation.exact, deviation.exactUnit) + " exactly, " +
                       WithUnit(deviation.difference, deviation.differenceUnit) + " apart";
    // The percentage is empty where the exact value is 0.
    if (!deviation.percent.empty()) {
        line += " (" + deviation.percent + " %)";
    }
    return line;
}

// The summary goes last because it draws on the steps and deviations above it.
void AddNote(const SolutionNote& note, std::vector<std::string>& lines) {
    lines.push_back(PlainText(note.text));
    for (const SolutionStep& step : note.steps) {
        lines.push_back(StepLine(step));
    }
    for (const Deviation& deviation : note.deviations) {
        lines.push_back(DeviationLine(deviation));
    }
    if (!note.summary.empty()) {
        lines.push_back(PlainText(note.summary));
    }
}

}  // namespace

std::vector<std::string> SolutionLines(const Solution& solution) {
    std::vector<std::string> lines;
    for (const Tokens* sentence : {&solution.rounding, &solution.assumption}) {
        if (!sentence->empty()) {
            lines.push_back(PlainText(*sentence));
        }
    }
    for (const SolutionStep& step : solution.steps) {
        lines.push_back(StepLine(step));
    }
    for (const SolutionNote& note : solution.notes) {
        AddNote(note, lines);
    }
    return lines;
}

}  // namespace circuits
