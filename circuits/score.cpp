#include "circuits/score.h"

#include <charconv>

namespace circuits {

namespace {

void Count(ScoreSheet& sheet, int circuit, bool own, bool right) {
    Tally& apart = own ? sheet.own : sheet.circuits[static_cast<std::size_t>(circuit)];
    for (Tally* tally : {&sheet.total, &apart}) {
        ++tally->answered;
        if (right) {
            ++tally->right;
        }
    }
}

}  // namespace

void BeginExercise(RunScore& score) {
    score.exerciseCounted = false;
    score.ownExercise = false;
}

void BeginOwnExercise(RunScore& score) {
    score.exerciseCounted = false;
    score.ownExercise = true;
}

void CountVerdict(RunScore& score, int circuit, const Verdicts& right, bool otherModel) {
    if (score.exerciseCounted || circuit < 1 || circuit > kCircuitCount) {
        return;
    }
    score.exerciseCounted = true;
    if (otherModel) {
        Count(score.otherModel, circuit, score.ownExercise, false);
        return;
    }
    for (std::size_t rule = 0; rule < score.byRule.size(); ++rule) {
        Count(score.byRule[rule], circuit, score.ownExercise, right[rule]);
    }
}

void CountVerdict(RunScore& score, int circuit, bool right) {
    CountVerdict(score, circuit, Verdicts{right, right});
}

std::string ExerciseCount(int count) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    return std::string(digits, end) + (count == 1 ? " exercise" : " exercises");
}

}  // namespace circuits
