#include "circuits/answers.h"

#include "circuits/marks.h"

namespace circuits {

bool CheckAnswers(int circuit, const TCircuitValues& values, const WindowAccess& window) {
    // The designed rule needs neither the model nor the material.
    const std::vector<TypedAnswer> answers = ReadAnswerBoxes(circuit, window);
    return MarkAnswers(MarkingRule::Designed, {circuit, kModelPractical, {}, values}, answers)
        .right;
}

}  // namespace circuits
