/*
 * Keeps the run's tallies. Beginning an exercise clears the counted flag, and the first verdict
 * sets it again, going either into each rule's sheet or into the other-model sheet alone. Within a
 * sheet it raises the total, then either the own tally or both the circuit's and the value set's.
 */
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

Tally& ValueSetTally(ScoreSheet& sheet, const std::string& values) {
    auto set = sheet.valueSets.begin();
    while (set != sheet.valueSets.end() && set->first != values) {
        ++set;
    }
    if (set == sheet.valueSets.end()) {
        sheet.valueSets.emplace_back(values, Tally());
        // Appending may reallocate the vector, so the iterator is taken afresh.
        set = sheet.valueSets.end() - 1;
    }
    return set->second;
}

void Count(ScoreSheet& sheet, int circuit, const RunScore& score, bool right) {
    Count(sheet.total, right);
    if (score.ownExercise) {
        Count(sheet.own, right);
        return;
    }
    Count(sheet.circuits[static_cast<std::size_t>(circuit)], right);
    Count(ValueSetTally(sheet, score.exerciseValues), right);
}

}  // namespace

void BeginExercise(RunScore& score, std::string_view values) {
    score.exerciseCounted = false;
    score.ownExercise = false;
    score.exerciseValues = values;
}

void BeginOwnExercise(RunScore& score) {
    score.exerciseCounted = false;
    score.ownExercise = true;
}

void CountVerdict(RunScore& score, int circuit, const Verdicts& right, bool otherModel) {
    // A bad circuit number returns before the flag is set, so it doesn't use up the exercise, and
    // it never reaches the array index.
    if (score.exerciseCounted || !IsCircuitNumber(circuit)) {
        return;
    }
    score.exerciseCounted = true;
    if (otherModel) {
        Count(score.otherModel, circuit, score, false);
        return;
    }
    for (std::size_t rule = 0; rule < score.byRule.size(); ++rule) {
        Count(score.byRule[rule], circuit, score, right[rule]);
    }
}

void CountVerdict(RunScore& score, int circuit, bool right) {
    CountVerdict(score, circuit, Verdicts{right, right});
}

std::string ExerciseCount(int count) {
    // An int of 32 bits needs at most 11 characters, sign included; to_chars adds no terminator,
    // hence the end pointer.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    return std::string(digits, end) + (count == 1 ? " exercise" : " exercises");
}

}  // namespace circuits
