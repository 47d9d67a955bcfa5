#pragma once
// The score of the run: how many exercises were answered and how many of them right, in total
// and per circuit, with the student's own exercises (givens typed in and practised) apart from the
// drawn ones. Nothing of it is kept from one run to the next.

#include <array>
#include <string>

#include "circuits/circuit_problem.h"

namespace circuits {

struct Tally {
    int answered = 0;
    int right = 0;
};

struct RunScore {
    Tally total;
    std::array<Tally, kCircuitCount + 1>
        circuits{};  // drawn exercises by circuit number, slot 0 unused
    Tally own;       // the student's own exercises
    // Whether the exercise on screen has had its verdict counted; true while there is none.
    bool exerciseCounted = true;
    // Whether the exercise on screen is the student's own.
    bool ownExercise = false;
};

// A new exercise is on screen, drawn or the student's own: its first verdict will count.
void BeginExercise(RunScore& score);
void BeginOwnExercise(RunScore& score);

// Counts the verdict of the exercise on screen, once: "Answer" pressed again on the same exercise
// (after a conversion error ended the first press, say) changes nothing. A verdict with no
// exercise begun, or for a circuit number outside 1 to 5, is not counted.
void CountVerdict(RunScore& score, int circuit, bool right);

// "1 exercise", "2 exercises": the count with its noun, as the score says it.
std::string ExerciseCount(int count);

}  // namespace circuits
