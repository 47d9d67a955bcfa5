#pragma once
// Draws a random exercise among the enabled circuits, stores its given values in the record and
// writes their texts into the given-value boxes.

#include <functional>
#include <string>

#include "circuits/circuit_problem.h"
#include "circuits/window_access.h"

namespace circuits {

// draw(n): one integer drawn uniformly from 0 to n - 1.
using Draw = std::function<int(int n)>;

// The complete model's values that an exercise draws at the middle of their ranges: RDyn 8.2 ohm
// (the resistance table's middle entry, 820, divided by 100; small enough for every circuit-2
// exercise) and IRev 1.5 µA, in microamperes as the record holds it.
double TypicalDynamicResistance();
double TypicalReverseCurrent();

// True when at least one circuit is enabled; an exercise may start only then.
bool AnyExerciseEnabled(const ExerciseCircuits& exercises);

// Sets circuit and, except for circuit 4, diode; fills the given fields of values and their boxes.
// At least one circuit must be enabled, or the circuit draw would never end.
void GenerateExercise(const ExerciseCircuits& exercises, int model, int& circuit,
                      std::string& diode, TCircuitValues& values, WindowAccess& window,
                      const Draw& draw);

}  // namespace circuits
