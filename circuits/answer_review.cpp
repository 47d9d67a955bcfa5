/*
 * Explains marked answers to the student. ReviewAnswers walks the circuit's result sheet and, for
 * each box, combines the typed answer, its mark and the program's result into an AnswerReview,
 * then attaches the diagnosed slips. ReviewNotes later turns one such review into sentences,
 * relying on which of its fields were left empty. The second ReviewAnswers reads the boxes of a
 * window and marks them itself before handing over to the first.
 */
#include "circuits/answer_review.h"

#include <cmath>

#include "circuits/circuit_definition.h"
#include "circuits/follow_through.h"
#include "circuits/number_text.h"

namespace circuits {

namespace {

// "9.7" for a share of 0.097: one decimal, and none from 100 % on, written by the program's own
// number text.
std::string PercentText(double share) {
    const double percent = share * 100;
    const bool whole = percent >= 100;
    // With '.' as the separator, a share of 0.097 is written "9.700" and loses two characters to
    // give "9.7"; a share of 1.234 is rounded to 123, written "123.000" and loses four to give
    // "123". The separator's length is counted in bytes.
    const double rounded = whole ? std::round(percent) : std::round(percent * 10) / 10;
    const std::string text = ResultToText(rounded);
    // ResultToText gives three decimals: keep one, or none with its separator.
    const std::size_t cut = whole ? 3 + CurrentSeparators().decimal.size() : 2;
    return text.substr(0, text.size() - cut);
}

Tokens Number(const std::string& text, std::string_view unit) {
    return {NumberToken(text, 0, unit)};
}

}  // namespace

std::vector<Tokens> ReviewNotes(const AnswerReview& review) {
    std::vector<Tokens> notes;
    if (review.typed.empty() && !review.right) {
        notes.push_back(Words("no answer"));
        return notes;
    }
    // A right answer with a source earned its mark through follow-through; a wrong one is only
    // told that it fits the value typed for that source, which is quoted.
    if (!review.followsFrom.empty()) {
        const std::string source = "{" + std::string(review.followsFrom) + "}";
        if (review.right) {
            notes.push_back(Words("follows from your " + source + ", so it counts as right"));
        } else {
            notes.push_back(Joined({Words("follows from your " + source + " "),
                                    {OperatorToken(kEquals)},
                                    Number(review.followsFromText, review.followsFromUnit),
                                    Words(": right for that " + source)}));
        }
    }
    if (review.exact) {
        notes.push_back(Joined({Words("these are the exact (Thevenin) values; the program's method "
                                      "is the two-pass approximation, which gives "),
                                Number(review.correct, review.entry.unit)}));
    } else if (!review.offBy.empty()) {
        notes.push_back(Joined({Words("right by the marking rule, but "),
                                Number(review.offBy, review.offByUnit), Words(" off "),
                                Number(review.correct, review.entry.unit)}));
    }
    return notes;
}

// The answers and marks are matched to the result sheet by position, and the verdicts are taken
// over as they are, so the marks must come from the same rule, problem and answers. An unknown
// circuit gives an empty list.
std::vector<AnswerReview> ReviewAnswers(MarkingRule rule, const MarkedProblem& problem,
                                        std::span<const TypedAnswer> answers, const Marks& marks) {
    std::vector<AnswerReview> reviews;
    const CircuitDefinition* circuit = DefinitionOf(problem);
    if (circuit == nullptr) {
        return reviews;
    }
    const std::span<const SheetEntry> sheet = circuit->resultSheet;
    // May hold nothing; then no answer is flagged as exact.
    const std::optional<TCircuitValues> exact =
        ExactResults(*circuit, problem.model, problem.diode, problem.values);
    // Stops at the shortest of the three lists, so boxes without an answer entry or a mark get no
    // review.
    for (std::size_t i = 0; i < sheet.size() && i < answers.size() && i < marks.marks.size(); ++i) {
        const SheetEntry& entry = sheet[i];
        const double result = problem.values.*entry.field;
        const double typed = answers[i].number;
        AnswerReview review;
        review.entry = entry;
        review.typed = answers[i].text;
        review.correct = ShownResult(entry, problem.values);
        review.right = marks.marks[i].right;
        review.rule = rule;
        // Follow-through under either rule: it counts under the relative one and is only named
        // under the designed one.
        review.followsFrom = rule == MarkingRule::Relative ? marks.marks[i].followsFrom
                             : review.right                ? std::string_view()
                                            : FollowedSource(rule, problem, answers, i);
        if (!review.followsFrom.empty()) {
            // The source's own typed text and unit are kept, so that the note can quote what the
            // student wrote.
            for (std::size_t s = 0; s < sheet.size() && s < answers.size(); ++s) {
                if (sheet[s].quantity == review.followsFrom) {
                    review.followsFromText = answers[s].text;
                    review.followsFromUnit = sheet[s].unit;
                }
            }
        }
        // The exact value typed where it is not the program's own.
        review.exact = exact && !answers[i].Empty() &&
                       !IsRightBy(MarkingRule::Designed, entry, result, typed) &&
                       IsRightBy(MarkingRule::Designed, entry, (*exact).*entry.field, typed);
        // The typed number is in the box's unit and the result in the base unit, hence the
        // division. With a scale of 1000, 9.5 typed for a result of 0.0093 is 0.0095 - 0.0093 =
        // 0.0002 away, or 0.2 in the box's unit.
        const double distance = std::fabs(typed / entry.scale - result);
        // Far off, and visibly: what "Calculation" shows is never named.
        if (review.right && review.followsFrom.empty() && !review.exact &&
            distance > kFarOffShare * std::fabs(result) &&
            distance * entry.scale > kHalfShownUnit) {
            // No share of a true 0: the distance itself, in the box's unit.
            if (result == 0) {
                review.offBy = ResultToText(distance * entry.scale);
                review.offByUnit = entry.unit;
            } else {
                // The absolute value keeps the share positive for negative results; 0.0002 off
                // 0.0093 is 0.0215, shown as "2.2".
                review.offBy = PercentText(distance / std::fabs(result));
                review.offByUnit = "%";
            }
        }
        reviews.push_back(std::move(review));
    }
    // Slips come as one list for the whole problem and are sorted to their reviews by box. The
    // break matters: the diagnosis has been moved from and must not be used again.
    for (SlipDiagnosis& diagnosis : DiagnoseSlips(rule, problem, answers, marks.marks)) {
        for (AnswerReview& review : reviews) {
            if (review.entry.box == diagnosis.entry.box) {
                review.slips.push_back(std::move(diagnosis));
                break;
            }
        }
    }
    return reviews;
}

std::vector<AnswerReview> ReviewAnswers(int circuit, int model, std::string_view diode,
                                        const TCircuitValues& values, const WindowAccess& window) {
    const std::vector<TypedAnswer> answers = ReadAnswerBoxes(circuit, window);
    const MarkedProblem problem{circuit, model, diode, values};
    // Marking and review both use the designed rule, so here follow-through is named in the notes
    // of wrong answers but does not change a verdict.
    const Marks marks = MarkAnswers(MarkingRule::Designed, problem, answers);
    return ReviewAnswers(MarkingRule::Designed, problem, answers, marks);
}

}  // namespace circuits
