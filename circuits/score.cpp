#include "circuits/score.h"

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

}  // namespace circuits
