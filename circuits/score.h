#pragma once
// The score of the run: how many exercises were answered and how many of them right, in total
// and per circuit, with the student's own exercises (givens typed in and practised) apart from the
// drawn ones, under each marking rule, so that the score of the rule in force is honest
// whichever rule was in force at each answer. An exercise answered under another model than the
// one it was drawn under is counted apart, never as right. Nothing of it is kept from one run to
// the next.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/marks.h"

namespace circuits {

struct Tally {
    int answered = 0;
    int right = 0;
};

struct ScoreSheet {
    Tally total;
    std::array<Tally, kCircuitCount + 1> circuits{};  // drawn exercises by circuit, slot 0 unused
    Tally own;                                        // the student's own exercises
    // Drawn exercises by the value ranges they were drawn under, in the order first answered.
    std::vector<std::pair<std::string, Tally>> valueSets;
};

// The verdict of one exercise under each rule, in the order of kMarkingRules.
using Verdicts = std::array<bool, kMarkingRules.size()>;

struct RunScore {
    std::array<ScoreSheet, kMarkingRules.size()> byRule{};
    // Exercises answered after the model was changed since they were drawn: answered only.
    ScoreSheet otherModel;
    // The rule in force, whose sheet the solution window shows.
    MarkingRule rule = MarkingRule::Designed;
    // Whether the exercise on screen has had its verdict counted; true while there is none.
    bool exerciseCounted = true;
    // Whether the exercise on screen is the student's own.
    bool ownExercise = false;
    // The name of the value ranges the drawn exercise on screen was drawn under.
    std::string exerciseValues;

    const ScoreSheet& InForce() const { return byRule[RuleIndex(rule)]; }
};

// A new exercise, drawn under the value ranges of that name, is on screen: its first verdict will
// count.
void BeginExercise(RunScore& score, std::string_view values = "as designed");
// The student's own exercise is on screen: its first verdict will count.
void BeginOwnExercise(RunScore& score);

// Counts the verdicts of the exercise on screen, once: "Answer" pressed again on the same exercise
// (after a conversion error ended the first press, say) changes nothing. A verdict with no
// exercise begun, or for a circuit number outside 1 to 5, is not counted. An exercise answered
// under another model goes to otherModel alone.
void CountVerdict(RunScore& score, int circuit, const Verdicts& right, bool otherModel = false);

// The same verdict under every rule.
void CountVerdict(RunScore& score, int circuit, bool right);

// "1 exercise", "2 exercises": the count with its noun, as the score says it.
std::string ExerciseCount(int count);

}  // namespace circuits
