#include "circuits/score.h"

namespace circuits {

namespace {

void Count(ScoreSheet& sheet, int circuit, bool right) {
    for (Tally* tally : {&sheet.total, &sheet.circuits[static_cast<std::size_t>(circuit)]}) {
        ++tally->answered;
        if (right) {
            ++tally->right;
        }
    }
}

}  // namespace

void BeginExercise(RunScore& score) {
    score.exerciseCounted = false;
}

void CountVerdict(RunScore& score, int circuit, const Verdicts& right, bool otherModel) {
    if (score.exerciseCounted || circuit < 1 || circuit > kCircuitCount) {
        return;
    }
    score.exerciseCounted = true;
    if (otherModel) {
        Count(score.otherModel, circuit, false);
        return;
    }
    for (std::size_t rule = 0; rule < score.byRule.size(); ++rule) {
        Count(score.byRule[rule], circuit, right[rule]);
    }
}

void CountVerdict(RunScore& score, int circuit, bool right) {
    CountVerdict(score, circuit, Verdicts{right, right});
}

}  // namespace circuits
