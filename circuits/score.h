#pragma once
// The score of the run: how many exercises were answered and how many of them right, in total
// and per circuit. Nothing of it is kept from one run to the next.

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
    std::array<Tally, kCircuitCount + 1> circuits{};  // by circuit number, slot 0 unused
    // Whether the exercise on screen has had its verdict counted; true while there is none.
    bool exerciseCounted = true;
};

// A new exercise is on screen: its first verdict will count.
void BeginExercise(RunScore& score);

// Counts the verdict of the exercise on screen, once: "Answer" pressed again on the same exercise
// (after a conversion error ended the first press, say) changes nothing. A verdict with no
// exercise begun, or for a circuit number outside 1 to 5, is not counted.
void CountVerdict(RunScore& score, int circuit, bool right);

// "1 exercise", "2 exercises": the count with its noun, as the score says it.
std::string ExerciseCount(int count);

}  // namespace circuits
