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

void BeginExercise(RunScore& score, std::string_view values) {
    score.exerciseCounted = false;
    score.exerciseValues = values;
}

void CountVerdict(RunScore& score, int circuit, bool right) {
    if (score.exerciseCounted || circuit < 1 || circuit > kCircuitCount) {
        return;
    }
    score.exerciseCounted = true;
    Count(score.total, right);
    Count(score.circuits[static_cast<std::size_t>(circuit)], right);
    auto set = score.valueSets.begin();
    while (set != score.valueSets.end() && set->first != score.exerciseValues) {
        ++set;
    }
    if (set == score.valueSets.end()) {
        score.valueSets.emplace_back(score.exerciseValues, Tally());
        set = score.valueSets.end() - 1;
    }
    Count(set->second, right);
}

}  // namespace circuits
