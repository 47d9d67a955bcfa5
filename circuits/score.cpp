#include "circuits/score.h"

#include <charconv>

namespace circuits {

namespace {

void Count(Tally& tally, bool right) {
    ++tally.answered;
    if (right) {
        ++tally.right;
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

void CountVerdict(RunScore& score, int circuit, bool right) {
    if (score.exerciseCounted || circuit < 1 || circuit > kCircuitCount) {
        return;
    }
    score.exerciseCounted = true;
    Count(score.total, right);
    Count(score.ownExercise ? score.own : score.circuits[circuit], right);
}

std::string ExerciseCount(int count) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    return std::string(digits, end) + (count == 1 ? " exercise" : " exercises");
}

}  // namespace circuits
