#include "circuits/answer_review.h"

#include "circuits/marks.h"
#include "circuits/number_text.h"

namespace circuits {

std::vector<AnswerReview> ReviewAnswers(int circuit, int model, std::string_view diode,
                                        const TCircuitValues& values, const WindowAccess& window) {
    std::vector<AnswerReview> reviews;
    std::vector<double> typed;
    for (const SheetEntry& entry : ResultSheet(circuit)) {
        AnswerReview review;
        review.entry = entry;
        review.typed = window.Text(entry.box);
        review.correct = ShownResult(entry, values);
        typed.push_back(TextToValue(review.typed));
        reviews.push_back(std::move(review));
    }
    const std::vector<ValueMark> marks = MarkAnswers(circuit, values, typed);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        reviews[i].right = marks[i].right;
    }
    for (SlipDiagnosis& diagnosis : DiagnoseSlips(circuit, model, diode, values, typed)) {
        for (AnswerReview& review : reviews) {
            if (review.entry.box == diagnosis.entry.box) {
                review.slips.push_back(std::move(diagnosis));
                break;
            }
        }
    }
    return reviews;
}

}  // namespace circuits
