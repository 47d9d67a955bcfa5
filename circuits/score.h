#pragma once
// The score of the run: how many exercises were answered and how many of them right, in total
// and per circuit. Nothing of it is kept from one run to the next.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "circuits/circuit_problem.h"

namespace circuits {

struct Tally {
    int answered = 0;
    int right = 0;
};

struct RunScore {
    Tally total;
    std::array<Tally, kCircuitCount + 1> circuits{};  // by circuit number, slot 0 unused
    // By the value ranges the exercises were drawn under, in the order first answered.
    std::vector<std::pair<std::string, Tally>> valueSets;
    // Whether the exercise on screen has had its verdict counted; true while there is none.
    bool exerciseCounted = true;
    // The name of the value ranges the exercise on screen was drawn under.
    std::string exerciseValues;
};

// A new exercise, drawn under the value ranges of that name, is on screen: its first verdict will
// count.
void BeginExercise(RunScore& score, std::string_view values = "as designed");

// Counts the verdict of the exercise on screen, once: "Answer" pressed again on the same exercise
// (after a conversion error ended the first press, say) changes nothing. A verdict with no
// exercise begun, or for a circuit number outside 1 to 5, is not counted.
void CountVerdict(RunScore& score, int circuit, bool right);

}  // namespace circuits
